#pragma once

#include "pelmora/views/components/HeadedPage.h"
#include "platform/Screen.h"

#include <QVariantMap>

class QLabel;

namespace pelmora {

class PageArea;

// What both recipe pages share: the recipe's name in `recipeName` above the page area
// `imageScrollContainer`, the still picture `htmlImage`, and the recipe written as "recipe.html"
// and shown 200 ms after its rows arrive.
class RecipePageView : public platform::Screen {
    Q_OBJECT
public:
    static constexpr int showDelayMs = 200;

    explicit RecipePageView(QWidget* parent = nullptr);
    ~RecipePageView() override;

    // The path of the recipe page last written.
    static QString RecipeHTML;

    // With at least one row: the first is the recipe, its name is shown, its page written and shown
    // 200 ms later. No rows change nothing.
    void onLoadedData(const QVariantList& rows);

    QVariantMap recipe() const { return recipe_; }
    QLabel* recipeName() const { return page_.heading(); }
    QWidget* imageScrollContainer() const { return page_.imageScrollContainer(); }
    QLabel* htmlImage() const { return page_.htmlImage(); }
    PageArea* pageArea() const { return page_.pageArea(); }

protected:
    // Runs queryRecipeSelected for the id; the rows go to onLoadedData while the screen lives.
    void queryRecipe(std::int32_t id);

private:
    HeadedPage page_;
    QVariantMap recipe_;
};

} // namespace pelmora
