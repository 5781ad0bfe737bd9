#include "pelmora/util/AppPaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pelmora::AppPaths;

TEST(AppPaths, AnInstalledProgramReadsTheAssetsBesideItWhereverItWasMoved) {
    QTemporaryDir root;
    const QDir top(root.path());
    ASSERT_TRUE(top.mkpath(QStringLiteral("moved/usr/bin")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("moved/usr/share/pelmora/assets")));
    ASSERT_TRUE(top.mkpath(QStringLiteral("bare/bin")));

    // The build tree of this test exists, and still the installed copy wins.
    EXPECT_EQ(AppPaths::appDirFor(top.absoluteFilePath(QStringLiteral("moved/usr/bin"))).toStdString(),
              top.absoluteFilePath(QStringLiteral("moved/usr/share/pelmora")).toStdString());
    // Without an installed copy beside it, a program of the build tree reads the build's assets.
    EXPECT_EQ(AppPaths::appDirFor(top.absoluteFilePath(QStringLiteral("bare/bin"))).toStdString(),
              QDir(QStringLiteral(PELMORA_BUILD_DIR)).absolutePath().toStdString());
}
