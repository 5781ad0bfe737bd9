#include "pelmora/views/recipes/RecipePageView.h"

#include "pelmora/control/GuardedQuery.h"
#include "pelmora/control/RecipePageWriter.h"
#include "pelmora/control/WebView.h"
#include "pelmora/model/Query.h"
#include "pelmora/views/components/PageArea.h"
#include "pelmora/views/popups/PickerItems.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace pelmora {

QString RecipePageView::RecipeHTML;

RecipePageView::RecipePageView(QWidget* parent)
    : platform::Screen(parent), recipeName_(new QLabel(this)), imageScrollContainer_(new QWidget(this)),
      htmlImage_(new QLabel(imageScrollContainer_)),
      pageArea_(new PageArea(this, imageScrollContainer_, htmlImage_)) {
    setTitle(QStringLiteral("Receitas"));
    recipeName_->setObjectName(QStringLiteral("recipeName"));
    recipeName_->setWordWrap(true);
    recipeName_->setStyleSheet(
        QStringLiteral("color: #045090; font-size: 18px; font-weight: bold; padding: 10px 20px 4px 20px;"));
    imageScrollContainer_->setObjectName(QStringLiteral("imageScrollContainer"));
    htmlImage_->setObjectName(QStringLiteral("htmlImage"));
    htmlImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The still picture fills the page area and never changes the layout's sizes.
    htmlImage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* inner = new QVBoxLayout(imageScrollContainer_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(htmlImage_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(recipeName_);
    layout->addWidget(imageScrollContainer_, 1);
}

RecipePageView::~RecipePageView() = default;

void RecipePageView::queryRecipe(std::int32_t id) {
    QPointer<RecipePageView> self(this);
    GuardedQuery::run(this, Query::queryRecipeSelected(id), [self](const trelix::Value& rows) {
        if (self)
            self->onLoadedData(PickerItems::fromRows(rows));
    });
}

void RecipePageView::onLoadedData(const QVariantList& rows) {
    if (rows.isEmpty())
        return;
    recipe_ = rows.first().toMap();
    recipeName_->setText(recipe_.value(QStringLiteral("nm_receita")).toString());
    const QWidget* stage = WebView::stage() ? WebView::stage() : window();
    RecipeHTML = RecipePageWriter::prepareHTML(recipe_, stage->width());
    if (!RecipeHTML.isEmpty())
        pageArea_->loadLater(RecipeHTML, showDelayMs);
}

} // namespace pelmora
