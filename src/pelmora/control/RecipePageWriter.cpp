/*
 * Turns a recipe's database row into an HTML page in the storage directory, with its picture
 * beside it. The page is first built with the shipped picture's name in its src attribute; that
 * name is then read back from the text, replaced by a fixed file name, and used to find the
 * shipped file to copy. Page and picture have fixed names, so each recipe takes the place of the
 * one before.
 */
#include "pelmora/control/RecipePageWriter.h"

#include "pelmora/control/HTML.h"
#include "pelmora/util/AppPaths.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRecipePage, "pelmora.recipepage")

namespace pelmora {

namespace {

// A missing column and a null value both give an empty text, so the page can be built from an
// incomplete row.
QString textOf(const QVariantMap& recipe, const char* column) {
    const QVariant value = recipe.value(QString::fromLatin1(column));
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

// Replaces the previous recipe's picture by the shipped one; a failure leaves no picture at all, so
// the page never shows an earlier recipe's.
void copyPicture(const QString& name) {
    const QString to = AppPaths::storageFile(QString::fromLatin1(RecipePageWriter::pictureName));
    // A link in the picture's place goes too: its target is never ours to replace.
    if ((QFileInfo::exists(to) || platform::SafeFile::isLink(to)) && !QFile::remove(to)) {
        qCWarning(lcRecipePage) << "picture not copied: the earlier copy could not be removed";
        return;
    }
    // Checked only after the earlier picture is removed, so a rejected name also leaves no picture
    // behind.
    if (!HTML::isPlainFileName(name)) {
        qCWarning(lcRecipePage) << "picture not copied: its name is not a plain file name";
        return;
    }
    const QString from =
        AppPaths::appFile(QStringLiteral("assets/images_site/%1/%2")
                              .arg(QString::fromLatin1(RecipePageWriter::picturesFolder), name));
    QFile picture(from);
    // Stays empty in the warning when the source is missing or cannot be opened, because the
    // replacement is then never tried.
    QString error;
    if (!QFileInfo(from).isFile() || !picture.open(QIODevice::ReadOnly) ||
        !platform::SafeFile::replace(to, picture.readAll(), &error, platform::SafeFile::Sync::None))
        qCWarning(lcRecipePage) << "picture not copied:" << from << error;
}

} // namespace

// Gives a percentage with its fraction cut off: a stage width of 450 gives 94 (94.4), 425 gives
// exactly 100. The first test also keeps zero out of the division.
int RecipePageWriter::pictureWidth(int stageWidth) {
    if (stageWidth <= 0 || stageWidth > 450)
        return 100;
    return static_cast<int>(425.0 / stageWidth * 100.0);
}

// Keeps the line end after each break, so "a\nb" becomes "a<br />\nb".
QString RecipePageWriter::withBreaks(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\n'), QStringLiteral("<br />\n"));
    return out;
}

QString RecipePageWriter::pageText(const QVariantMap& recipe, int stageWidth) {
    const int share = pictureWidth(stageWidth);
    const QString width = share == 100 ? QString() : QStringLiteral(" width=\"%1%\" ").arg(share);
    const QString picture = textOf(recipe, "nm_imagem");
    // Both values are filled in by one arg call, so a percent sign in the picture name or in the
    // width is not taken for a place marker.
    const QString tag =
        picture.isEmpty() ? QString()
                          : QStringLiteral("<img src=\"%1\" align=\"right\" hspace=\"10\" vspace=\"10\"%2/>")
                                .arg(picture, width);
    // The picture tag comes before the column texts, which makes its src the first one in the
    // page, the one prepareHTML looks up. An empty column leaves its heading in place with nothing
    // under it.
    return QStringLiteral("<!DOCTYPE html>\n"
                          "<html>\n"
                          "<head>\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\n"
                          "<style type=\"text/css\">\n"
                          "html, body { width:100%; height:100%; margin:0px; padding:0; }\n"
                          "#overflow { width:100%; height:100%; background-color:#123456; }\n"
                          "#content { padding-top:10px; padding-bottom:20px; padding-left:50px; "
                          "padding-right:50px; }\n"
                          "h2 { color:#00b9e5; }\n"
                          "</style>\n"
                          "</head>\n"
                          "<body>\n"
                          "<div id=\"content\">") +
           tag + textOf(recipe, "dc_ingredientes") + QStringLiteral("<h2>Modo de Preparo</h2>") +
           withBreaks(textOf(recipe, "dc_mododepreparo")) + QStringLiteral("<h2>Sobre a Receita</h2>") +
           withBreaks(textOf(recipe, "dc_infoadicional")) +
           QStringLiteral("</div>\n"
                          "</body>\n"
                          "</html>\n");
}

QString RecipePageWriter::prepareHTML(const QVariantMap& recipe, int stageWidth) {
    QString text = pageText(recipe, stageWidth);
    // The page's first picture is shown as the one copied file, with a fresh query part so that the
    // view does not show a cached earlier picture.
    const QString name = HTML::firstPictureName(text);
    // Without a picture nothing is copied or removed; an earlier recipe's file may stay in
    // storage, but this page does not refer to it.
    if (!name.isEmpty()) {
        text.replace(name, QString::fromLatin1(pictureName) + HTML::freshQuery());
        // Takes the shipped name read before the replacement. A failed copy is only logged, and
        // the page is still saved.
        copyPicture(name);
    }
    return HTML::saveHTML(text, QString::fromLatin1(pageName));
}

} // namespace pelmora
