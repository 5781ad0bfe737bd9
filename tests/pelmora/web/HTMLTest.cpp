/*
 * Checks how pages and their pictures are written to storage, down to the bytes and the list of
 * files. The fixture sets up an application directory and a storage directory side by side; tests
 * write a page through HTML::saveHTML or HTML::create and compare the returned path, the text on
 * disk and what lies in storage. Pictures come from a named folder below assets/images_site and
 * are copied beside the page. Files with equal names but different contents, placed inside and
 * outside that folder, show which one was read.
 */
#include "pelmora/control/HTML.h"

#include "pelmora/util/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pelmora::HTML;

namespace {

QString readAll(const QString& path) {
    // A file that cannot be opened reads as empty text, so a check for expected content fails
    // instead of the helper.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Creates missing parent folders and replaces earlier contents, as WriteOnly truncates. It returns
// void because ASSERT_TRUE needs a bare return.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A storage directory inside a scratch folder, next to an application directory with two pictures.
class PageWriter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        storage = root.filePath(QStringLiteral("storage"));
        app = root.filePath(QStringLiteral("app"));
        QDir().mkpath(storage);
        // The short contents act as labels: "inside" marks the picture folder's own x and
        // "outside" the x one level above it.
        writeFile(app + QStringLiteral("/assets/images_site/produtos/lata.jpg"), "jpeg-lata");
        writeFile(app + QStringLiteral("/assets/images_site/produtos/x"), "inside");
        writeFile(app + QStringLiteral("/assets/images_site/x"), "outside");
        pelmora::AppPaths::setStorageDir(storage);
        pelmora::AppPaths::setAppDir(app);
    }
    void TearDown() override {
        // The directories are process-wide settings and would otherwise still point into the
        // scratch folder once it is removed.
        pelmora::AppPaths::setStorageDir({});
        pelmora::AppPaths::setAppDir({});
    }

    // Sorted by name so that it can be compared with a literal list, where a stray copy shows up
    // as an extra entry.
    QStringList storageFiles() const { return QDir(storage).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir root;
    QString storage;
    QString app;
};

TEST_F(PageWriter, SaveHTMLWritesUtf8WithoutByteOrderMarkAndReplacesTheFile) {
    // Longer than the text that follows, so bytes left over from a file that was not truncated
    // would show.
    const QString first =
        HTML::saveHTML(QStringLiteral("<p>antigo texto longo</p>"), QStringLiteral("inf.html"));
    const QString path = HTML::saveHTML(QStringLiteral("<p>Nutrição</p>"), QStringLiteral("inf.html"));
    EXPECT_EQ(first, path);
    EXPECT_EQ(path, QDir(storage).absoluteFilePath(QStringLiteral("inf.html")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares raw bytes: ç must be c3 a7 and ã c3 a3, and a byte order mark would appear as extra
    // bytes in front.
    EXPECT_EQ(f.readAll(), QByteArray("<p>Nutri\xc3\xa7\xc3\xa3o</p>"));
}

TEST_F(PageWriter, APageThatCannotBeWrittenIsKeptInMemoryUntilItsNameIsWrittenAgain) {
    // The storage "directory" is a plain file, so nothing can be written below it.
    writeFile(root.filePath(QStringLiteral("blocked")), "x");
    pelmora::AppPaths::setStorageDir(root.filePath(QStringLiteral("blocked")));
    const QString path = HTML::saveHTML(QStringLiteral("<p>na memória</p>"), QStringLiteral("inf.html"));
    // The path is formed as for a page on disk, and callers use it as the key to the copy in
    // memory.
    EXPECT_EQ(path, root.filePath(QStringLiteral("blocked/inf.html")));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(HTML::pageInMemory(path), QStringLiteral("<p>na memória</p>"));
    // The same file name in another directory holds nothing, so pages are kept by full path. A
    // null string means no page, as distinct from an empty one.
    EXPECT_TRUE(HTML::pageInMemory(QDir(storage).filePath(QStringLiteral("inf.html"))).isNull());

    // Written at last: from then on the file is the page.
    QFile::remove(root.filePath(QStringLiteral("blocked")));
    QDir().mkpath(root.filePath(QStringLiteral("blocked")));
    // A successful write to the same path drops the copy in memory, which would otherwise hide the
    // newer file.
    EXPECT_EQ(HTML::saveHTML(QStringLiteral("<p>no disco</p>"), QStringLiteral("inf.html")), path);
    EXPECT_TRUE(HTML::pageInMemory(path).isNull());
    EXPECT_EQ(readAll(path), QStringLiteral("<p>no disco</p>"));
}

TEST_F(PageWriter, PageWithoutPictureGetsOnlyTheMarkerReplacements) {
    // The markers stand for the characters <, >, { and }, so "@lt/p@rt x @lb y @rb" must come out
    // as "</p> x { y }".
    const QString path = HTML::create(QStringLiteral("<h1>Fórmula</h1>@lt/p@rt x @lb y @rb"),
                                      QStringLiteral("product.html"), QStringLiteral("produtos"));
    const QString text = readAll(path);
    EXPECT_EQ(storageFiles(), QStringList{QStringLiteral("product.html")}) << "no picture copied";
    // The question mark is in the list because it starts a picture's suffix, and a page without a
    // picture must not gain one.
    for (const char* marker : {"@lt", "@rt", "@lb", "@rb", "@content", "?"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(marker))) << marker;
    EXPECT_TRUE(text.contains(QStringLiteral("<div id=\"content\"><h1>Fórmula</h1></p> x { y }</div>")));
    EXPECT_TRUE(text.contains(QStringLiteral("#content { padding-top:10px;")));
    EXPECT_TRUE(text.contains(QStringLiteral("charset=UTF-8")));
    EXPECT_TRUE(text.contains(QStringLiteral("<div id=\"overflow\">&nbsp;</div>")));
}

TEST_F(PageWriter, SamePictureTwiceGetsOneSuffixAndOneCopy) {
    // Names the first picture three times, as a source, in prose and as a link target, and adds a
    // second picture.
    const QString content = QStringLiteral("<img src=\"lata.jpg\" width=\"100%\"/><p>lata.jpg</p><a "
                                           "href='lata.jpg'>ampliar</a><img src=\"outra.jpg\"/>");
    const QString text =
        readAll(HTML::create(content, QStringLiteral("product.html"), QStringLiteral("produtos")));

    static const QRegularExpression suffixed(QStringLiteral(R"re(lata\.jpg\?(\d+(?:\.\d+)?))re"));
    QStringList suffixes;
    for (auto it = suffixed.globalMatch(text); it.hasNext();)
        suffixes << it.next().captured(1);
    // The source and the link make two matches. The prose has no question mark after the name, so
    // the pattern passes it by.
    ASSERT_EQ(suffixes.size(), 2) << qPrintable(text);
    EXPECT_EQ(suffixes[0], suffixes[1]);
    EXPECT_LE(suffixes[0].toDouble(), 9999999.0);
    EXPECT_TRUE(text.contains(QStringLiteral("<p>lata.jpg</p>"))) << "prose naming the file stays";
    EXPECT_TRUE(text.contains(QStringLiteral("src=\"outra.jpg\""))) << "only the first picture is handled";

    EXPECT_EQ(storageFiles(), (QStringList{QStringLiteral("lata.jpg"), QStringLiteral("product.html")}));
    EXPECT_EQ(readAll(QDir(storage).filePath(QStringLiteral("lata.jpg"))), QStringLiteral("jpeg-lata"));

    // The next page replaces the earlier copy of the picture.
    writeFile(app + QStringLiteral("/assets/images_site/produtos/lata.jpg"), "jpeg-nova");
    // Storage already holds the first copy, and QFile::copy refuses to overwrite, so the old file
    // has to give way for the new bytes to arrive.
    HTML::create(content, QStringLiteral("product.html"), QStringLiteral("produtos"));
    EXPECT_EQ(readAll(QDir(storage).filePath(QStringLiteral("lata.jpg"))), QStringLiteral("jpeg-nova"));
}

TEST_F(PageWriter, ContentHoldingAMarkerBecomesItsCharacter) {
    // Replacement covers the content as well as the page around it, so markers typed in the text
    // are turned too.
    const QString text = readAll(HTML::create(QStringLiteral("1 @lt 2 e @rb"), QStringLiteral("product.html"),
                                              QStringLiteral("produtos")));
    EXPECT_TRUE(text.contains(QStringLiteral("1 < 2 e }")));
}

TEST_F(PageWriter, PictureNamesThatArePathsAreNeverCopied) {
    // Each name is ".." or contains a slash or backslash. The last one begins with x, which does
    // exist in the folder, but has a separator after its question mark.
    const char* names[] = {"../x", "..\\x", "sub/x", "/etc/x", "..", "x?a=1/../b"};
    for (const char* name : names) {
        const QString content = QStringLiteral("<img src='%1'/>").arg(QString::fromUtf8(name));
        const QString path =
            HTML::create(content, QStringLiteral("product.html"), QStringLiteral("produtos"));
        EXPECT_FALSE(path.isEmpty()) << name << ": the page is still written";
        // Finding the content unchanged also shows that no suffix was added to a refused name.
        EXPECT_TRUE(readAll(path).contains(content)) << name << ": the name is left as it is";
        EXPECT_EQ(storageFiles(), QStringList{QStringLiteral("product.html")}) << name;
    }
    // Copying "../x" relative to storage would have landed here, one level up.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("x")))) << "nothing written outside storage";
}

TEST_F(PageWriter, PictureFoldersThatArePathsAreNeverReadFrom) {
    // With ".." as the folder the lookup would reach this file, while "produtos/..", "." and the
    // empty folder would reach the x directly in images_site.
    writeFile(app + QStringLiteral("/assets/x"), "above the picture folders");
    const char* folders[] = {"..", "produtos/..", "produtos\\..", ".", "/etc", ""};
    for (const char* folder : folders) {
        const QString path = HTML::create(QStringLiteral("<img src='x'/>"), QStringLiteral("product.html"),
                                          QString::fromUtf8(folder));
        EXPECT_FALSE(path.isEmpty()) << folder << ": the page is still written";
        EXPECT_EQ(storageFiles(), QStringList{QStringLiteral("product.html")}) << folder;
    }
    // The folder's own picture still comes along.
    HTML::create(QStringLiteral("<img src='x'/>"), QStringLiteral("product.html"),
                 QStringLiteral("produtos"));
    // The same page with a plain folder does get its picture, so the refusals above were due to
    // the folder and not to the name x.
    EXPECT_EQ(readAll(QDir(storage).filePath(QStringLiteral("x"))), QStringLiteral("inside"));
}

TEST_F(PageWriter, MissingPictureStillWritesThePageAndLeavesStorageFilesAlone) {
    // Shares its name with the picture asked for, which the picture folder does not hold. Clearing
    // an old copy before finding the new source would destroy this file.
    writeFile(QDir(storage).filePath(QStringLiteral("vrk.sqlite")), "working copy");
    const QString path = HTML::create(QStringLiteral("<img src=\"vrk.sqlite\"/>"),
                                      QStringLiteral("product.html"), QStringLiteral("produtos"));
    // A plain name gets its suffix even when there is no picture to copy, unlike the path-like
    // names above.
    EXPECT_TRUE(readAll(path).contains(QStringLiteral("vrk.sqlite?")));
    EXPECT_EQ(readAll(QDir(storage).filePath(QStringLiteral("vrk.sqlite"))), QStringLiteral("working copy"));
}

} // namespace
