#pragma once

#include <QString>
#include <QVariantMap>

namespace pelmora {

// Writes a recipe as the page "recipe.html" in the storage directory, its picture copied next to it
// as "img.jpg". The recipe is a row of queryRecipeSelected (dc_ingredientes, dc_mododepreparo,
// dc_infoadicional, nm_imagem); absent texts go in empty.
class RecipePageWriter {
public:
    RecipePageWriter() = delete;

    static constexpr const char* pageName = "recipe.html";
    static constexpr const char* pictureName = "img.jpg";
    static constexpr const char* picturesFolder = "receitas";

    // Builds and writes the page for a stage of the given width; returns the page's full path, or
    // an empty text when it could not be written.
    static QString prepareHTML(const QVariantMap& recipe, int stageWidth);

    // The page's text before its picture is taken care of (the template filled in).
    static QString pageText(const QVariantMap& recipe, int stageWidth);
    // The picture's width share in percent for a stage width: 425 / W * 100 cut to a whole number
    // up to 450 pixels, else 100 (no width attribute).
    static int pictureWidth(int stageWidth);
    // Every line feed followed by "<br />" before it.
    static QString withBreaks(const QString& text);
};

} // namespace pelmora
