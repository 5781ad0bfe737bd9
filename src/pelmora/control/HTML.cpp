#include "pelmora/control/HTML.h"

#include "pelmora/util/AppPaths.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcHtml, "pelmora.html")

namespace pelmora {

namespace {

void copyPicture(const QString& name, const QString& picturesFolder) {
    if (!HTML::isPlainFileName(name)) {
        qCWarning(lcHtml) << "picture not copied: its name is not a plain file name";
        return;
    }
    // The folder is one of the picture folders of assets/images_site, never a path to elsewhere.
    if (!HTML::isPlainFileName(picturesFolder)) {
        qCWarning(lcHtml) << "picture not copied: its folder is not a plain folder name";
        return;
    }
    const QString from =
        AppPaths::appFile(QStringLiteral("assets/images_site/%1/%2").arg(picturesFolder, name));
    const QString to = AppPaths::storageFile(name);
    // Only a shipped picture may replace a file of the storage directory: a name that is no picture
    // of the folder (the working database, say) leaves the storage directory untouched.
    if (!QFileInfo(from).isFile()) {
        qCWarning(lcHtml) << "picture not copied: no such picture:" << from;
        return;
    }
    QFile picture(from);
    QString error;
    // Replaced whole: an earlier copy, or a link in its place, is never written through.
    if (!picture.open(QIODevice::ReadOnly) ||
        !platform::SafeFile::replace(to, picture.readAll(), &error, platform::SafeFile::Sync::None))
        qCWarning(lcHtml) << "picture not copied:" << from << error;
}

// Pages that could not be written, by full path: at most one per page name.
QHash<QString, QString>& memoryPages() {
    static QHash<QString, QString> pages;
    return pages;
}

} // namespace

QString HTML::saveHTML(const QString& text, const QString& fileName) {
    const QString path = AppPaths::storageFile(fileName);
    QString error;
    // Written again at every showing, so not flushed to disk; a link in its place is replaced.
    const bool written =
        platform::SafeFile::replace(path, text.toUtf8(), &error, platform::SafeFile::Sync::None);
    if (written) {
        memoryPages().remove(path);
        return path;
    }
    // A blank page would be all the user saw: the page is shown from memory instead.
    qCWarning(lcHtml) << "page not written, kept in memory:" << fileName << error;
    memoryPages().insert(path, text);
    return path;
}

QString HTML::pageInMemory(const QString& path) {
    return memoryPages().value(path);
}

QString HTML::standardPage() {
    return QStringLiteral(
        "<!DOCTYPE html>\n"
        "<html>\n"
        "<head>\n"
        "@ltmeta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" /@rt\n"
        "<style type=\"text/css\">\n"
        "#content @lb padding-top:10px; padding-bottom:50px; padding-left:50px; padding-right:50px; @rb\n"
        "h1 @lb font-style:italic; font-size:24px; @rb\n"
        "h2 @lb font-size:18px; @rb\n"
        "#overflow @lb @rb\n"
        "</style>\n"
        "</head>\n"
        "<body>\n"
        "<div id=\"content\">@content</div>\n"
        "<div id=\"overflow\">&nbsp;</div>\n"
        "</body>\n"
        "</html>\n");
}

QString HTML::firstPictureName(const QString& text) {
    static const QRegularExpression source(QStringLiteral(R"re(src=(?:"([^"]*)"|'([^']*)'))re"));
    const auto m = source.match(text);
    if (!m.hasMatch())
        return {};
    return m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2);
}

QString HTML::freshQuery() {
    const double draw = QRandomGenerator::global()->generateDouble() * 9999999.0;
    return QLatin1Char('?') + QString::number(draw, 'f', 6);
}

// A picture name taken from page content must name a file, never a path, so that content cannot
// make the program read or write outside its folders.
bool HTML::isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String("..")) && name != QLatin1String(".");
}

QString HTML::create(const QString& content, const QString& fileName, const QString& picturesFolder) {
    QString text = standardPage();
    const QString placeholder = QStringLiteral("@content");
    const qsizetype at = text.indexOf(placeholder);
    if (at >= 0)
        text.replace(at, placeholder.size(), content);

    text.replace(QLatin1String("@lt"), QLatin1String("<"));
    text.replace(QLatin1String("@rt"), QLatin1String(">"));
    text.replace(QLatin1String("@lb"), QLatin1String("{"));
    text.replace(QLatin1String("@rb"), QLatin1String("}"));

    // Only the page's first picture is brought along.
    const QString name = firstPictureName(text);
    if (!name.isEmpty()) {
        if (isPlainFileName(name)) {
            // A fresh query suffix makes the view fetch the picture again instead of a cached one.
            // Only whole quoted attribute values are suffixed, so prose naming the file stays as is.
            const QString suffixed = name + freshQuery();
            for (const QChar quote : {QLatin1Char('"'), QLatin1Char('\'')})
                text.replace(quote + name + quote, quote + suffixed + quote);
        }
        copyPicture(name, picturesFolder);
    }
    return saveHTML(text, fileName);
}

} // namespace pelmora
