/*
 * Checks how the program finds its data folder from the directory of its executable. Small
 * directory trees are built in a temporary folder, which is removed with the test, and are passed
 * to the lookup as if a program lay in them. An installed layout is tried first, then a build
 * tree, marked by its CMakeCache.txt, and the last checks use the real build tree this test runs
 * from.
 */
#include "pelmora/util/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pelmora::AppPaths;

namespace {
// Creates an empty file, which is enough where only its presence counts. The folder must exist
// already.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}
} // namespace

TEST(AppPaths, AnInstalledProgramReadsTheAssetsBesideItWhereverItWasMoved) {
    QTemporaryDir root;
    const QDir top(root.path());
    // An installed tree inside a build tree: the installed copy still wins.
    ASSERT_TRUE(top.mkpath(QStringLiteral("build/assets")));
    touch(top.absoluteFilePath(QStringLiteral("build/CMakeCache.txt")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("build/moved/usr/bin")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("build/moved/usr/share/pelmora/assets")));
    // Both answers are possible here, as the build folder above has its marker and assets too.
    // From usr/bin the expected one is the sibling usr/share/pelmora.
    EXPECT_EQ(AppPaths::appDirFor(top.absoluteFilePath(QStringLiteral("build/moved/usr/bin"))).toStdString(),
              top.absoluteFilePath(QStringLiteral("build/moved/usr/share/pelmora")).toStdString());
}

TEST(AppPaths, AProgramOfABuildTreeFindsItsTreeFromItsOwnPlace) {
    QTemporaryDir root;
    const QDir top(root.path());
    ASSERT_TRUE(top.mkpath(QStringLiteral("tree/assets")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("tree/tests/deeper")));
    touch(top.absoluteFilePath(QStringLiteral("tree/CMakeCache.txt")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("bare/bin")));
    const QString tree = top.absoluteFilePath(QStringLiteral("tree"));

    struct Case {
        const char* executableDir;
        QString appDir;
    };
    // From tree/tests/deeper the search has to climb two levels, since neither folder on the way
    // holds a CMakeCache.txt.
    const Case cases[] = {
        {"tree", tree},
        {"tree/tests/deeper", tree},
        // Outside any build tree and not installed: the installed place, which then reports the
        // missing content database.
        {"bare/bin", top.absoluteFilePath(QStringLiteral("bare/share/pelmora"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executableDir);
        EXPECT_EQ(AppPaths::appDirFor(top.absoluteFilePath(QString::fromUtf8(c.executableDir))).toStdString(),
                  c.appDir.toStdString());
    }
    // Finding no build tree is reported as an empty string, not as the starting folder.
    EXPECT_TRUE(AppPaths::buildTreeFor(top.absoluteFilePath(QStringLiteral("bare/bin"))).isEmpty());

    // This test program itself lies in the real build tree, and finds the network module there.
    EXPECT_EQ(AppPaths::buildTreeFor(QCoreApplication::applicationDirPath()).toStdString(),
              QDir(QStringLiteral(PELMORA_BUILD_DIR)).absolutePath().toStdString());
    EXPECT_TRUE(AppPaths::moduleFolders().contains(
        QDir(QStringLiteral(PELMORA_BUILD_DIR)).absoluteFilePath(QStringLiteral("lib/pelmora"))));
}
