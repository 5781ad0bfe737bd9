/*
 * Puts a symbolic link where the program is about to write, runs the program's own writing code,
 * and checks that the link has given way to a real file or folder. A table pairs each storage
 * entry with the call that makes it, and one loop runs every pair twice, with a live and a
 * dangling link. Each run builds its own temporary tree and points the static application paths at
 * it, so the code under test finds its storage and pictures there. The paths are cleared again
 * before the tree goes.
 */
#include "pelmora/DesktopNotificationBackend.h"
#include "pelmora/Pelmora.h"
#include "pelmora/control/HTML.h"
#include "pelmora/control/RecipePageWriter.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/InstanceLock.h"
#include "pelmora/views/FirstEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>

using pelmora::AppPaths;

namespace {

// The ASSERT returns from this helper alone, so a caller carries on after a failed open, with the
// failure recorded. Leaving the function closes the file, which flushes the bytes before anyone
// reads them.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that can't be opened reads as empty, so comparing the result with a non-empty text also
// fails when the file is missing.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A storage directory, an application directory with one product and one recipe picture, and a
// place outside both that a link may point to.
struct Folders {
    // Must stay the first member: the two initialisers below call it, and being destroyed last it
    // removes the tree after everything else is done.
    QTemporaryDir root;
    QString storage = root.filePath(QStringLiteral("storage"));
    QString outside = root.filePath(QStringLiteral("outside"));
    Folders() {
        QDir().mkpath(storage);
        QDir().mkpath(outside);
        const QString app = root.filePath(QStringLiteral("app"));
        write(app + QStringLiteral("/assets/images_site/produtos/lata.jpg"), "picture of a tin");
        write(app + QStringLiteral("/assets/images_site/receitas/sopa.jpg"), "picture of a soup");
        AppPaths::setStorageDir(storage);
        AppPaths::setAppDir(app);
    }
    // Runs before root is destroyed, so the static paths don't go on naming a removed folder when
    // the next run or test starts.
    ~Folders() {
        AppPaths::setStorageDir({});
        AppPaths::setAppDir({});
    }
};

} // namespace

// Every file the program writes in its storage directory, found as a link (to a file of someone
// else's, or to nothing yet): the link is replaced by a file of the program's own, and what it
// pointed to is neither written nor made.
TEST(StorageLinks, NoFileIsWrittenThroughALinkInItsPlace) {
    struct Case {
        const char* name;
        const char* file; // in the storage directory
        std::function<void()> write;
        // Cases that leave this out of their braces count as plain files.
        bool folder = false; // the entry is a folder of the program's
    };
    const Case cases[] = {
        {"registration marker", "firstEntry",
         [] {
             // The opener is a static setting: it does nothing while skip() runs and is emptied
             // afterwards, so no other test inherits it.
             pelmora::FirstEntry::setMenuOpener([] {});
             pelmora::FirstEntry form;
             form.skip();
             pelmora::FirstEntry::setMenuOpener({});
         }},
        {"product page", "product.html",
         [] {
             pelmora::HTML::create(QStringLiteral("<p>Sopa</p>"), QStringLiteral("product.html"),
                                   QStringLiteral("produtos"));
         }},
        {"product picture", "lata.jpg",
         [] {
             // The body names the picture that Folders put under produtos; here the link stands at
             // the picture's place and the page is written normally.
             pelmora::HTML::create(QStringLiteral("<img src=\"lata.jpg\"/>"), QStringLiteral("product.html"),
                                   QStringLiteral("produtos"));
         }},
        {"recipe page", "recipe.html",
         [] {
             pelmora::RecipePageWriter::prepareHTML(
                 {{QStringLiteral("nm_imagem"), QStringLiteral("sopa.jpg")}}, 480);
         }},
        {"recipe picture", "img.jpg",
         [] {
             pelmora::RecipePageWriter::prepareHTML(
                 {{QStringLiteral("nm_imagem"), QStringLiteral("sopa.jpg")}}, 480);
         }},
        {"instance lock", "pelmora.lock",
         [] {
             // The lock object ends with the lambda, so the isFile() check afterwards needs the
             // lock file to outlast the lock.
             pelmora::InstanceLock lock(AppPaths::storageDir());
             EXPECT_EQ(lock.acquire(), pelmora::InstanceLock::Result::Acquired);
         }},
        {"mail drafts' folder", "outbox",
         [] {
             EXPECT_FALSE(pelmora::DesktopNotificationBackend::writeDraft(QStringLiteral("Resultado"),
                                                                          QStringLiteral("<p>Resultado</p>"))
                              .isEmpty());
         },
         true},
    };
    for (const Case& c : cases) {
        // Seven entries with two kinds of link give 14 runs.
        for (const bool dangling : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (dangling ? ", dangling link" : ", link to a file"));
            Folders folders;
            const QString at = QDir(folders.storage).filePath(QString::fromLatin1(c.file));
            const QString target = QDir(folders.outside).filePath(QStringLiteral("alheio"));
            if (!dangling) {
                if (c.folder)
                    ASSERT_TRUE(QDir().mkpath(target));
                else
                    write(target, "someone else's");
            }
            // The first argument is what the link points to, the second where it stands. The
            // target need not exist, which is how the dangling case is made.
            ASSERT_TRUE(QFile::link(target, at));

            c.write();

            // Both checks are needed: isFile() and isDir() follow links, so an untouched link to a
            // live target would pass the second one alone.
            EXPECT_FALSE(QFileInfo(at).isSymLink());
            EXPECT_TRUE(c.folder ? QFileInfo(at).isDir() : QFileInfo(at).isFile());
            if (dangling) {
                EXPECT_FALSE(QFileInfo::exists(target)) << "made through the link";
            } else if (c.folder) {
                EXPECT_TRUE(QDir(target).isEmpty()) << "written into through the link";
            } else {
                EXPECT_EQ(readAll(target), QByteArray("someone else's")) << "written through the link";
            }
        }
    }
}
