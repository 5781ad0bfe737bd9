/*
 * Checks how two list parts look once real rows are in them. One test selects rows and reads the
 * text colour from the renderers; the other sizes a list by its own hint and looks at its mask,
 * its scroll bar and the border drawn by its skin. Both fill their lists through rows().
 */
#include "pelmora/util/Color.h"
#include "pelmora/views/PropertiesList.h"
#include "pelmora/views/renderers/LabelRowRenderer.h"
#include "pelmora/views/skins/PropertiesListSkin.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelmora;

namespace {

// The labels count from 1 while the row indexes count from 0, so row 0 reads Linha 1.
QVariantList rows(int count) {
    QVariantList items;
    for (int i = 0; i < count; ++i)
        items << QVariantMap{{QStringLiteral("label"), QStringLiteral("Linha %1").arg(i + 1)}};
    return items;
}

TEST(LabelRowRenderer, TextIsWhiteOnlyOnTheSelectedRow) {
    platform::ListView list;
    list.setItemRenderer([](QWidget* parent) { return new LabelRowRenderer(parent); });
    list.setData(rows(3));
    list.resize(200, 200);
    list.show();
    // The renderer is fetched anew on each call, so no old pointer is kept. The cast holds because
    // the factory above makes only LabelRowRenderer objects.
    auto colourOf = [&list](int row) {
        return static_cast<LabelRowRenderer*>(list.rendererAt(row))->textColor();
    };
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor black(0x00, 0x00, 0x00);

    QTest::mouseClick(list.rendererAt(0), Qt::LeftButton);
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_EQ(colourOf(0), white);
    EXPECT_EQ(colourOf(1), black);
    // Selecting from code must recolour both rows just as a click does.
    list.setSelectedIndex(1);
    EXPECT_EQ(colourOf(1), white);
    EXPECT_EQ(colourOf(0), black) << "the earlier row turns black again";
}

TEST(PropertiesList, GrowsToAllRowsWithoutScrollingInsideARoundedOutline) {
    PropertiesList list;
    list.setRowHeight(40);
    list.setRequestedMinRowCount(2);
    list.setData(rows(8));
    // No layout sizes the list, so the test gives it the height it asks for: at least 320 for 8
    // rows of 40.
    list.resize(220, list.sizeHint().height());
    list.show();

    EXPECT_FALSE(list.isScrollingEnabled());
    EXPECT_GE(list.height(), 8 * 40) << "room for every row";
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());

    const QRegion mask = list.mask();
    const int w = list.width();
    const int h = list.height();
    // The rounded outline cuts off all four corner pixels, while the middle of the top edge stays
    // inside, so only the corners are lost.
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
    EXPECT_TRUE(mask.contains(QPoint(w / 2, h / 2)));
    EXPECT_TRUE(mask.contains(QPoint(w / 2, 0)));

    const QImage border = list.skin()->grab().toImage();
    EXPECT_EQ(border.pixelColor(w / 2, 0).rgb(), Color::of(Color::STROKE_GREY).rgb());

    // A shorter list keeps room for the requested rows, and the outline follows its new size.
    list.setData(rows(1));
    list.resize(220, list.sizeHint().height());
    // One row would need just 40, but the requested minimum of 2 rows keeps the height at 80 or
    // more.
    EXPECT_GE(list.height(), 2 * 40);
    EXPECT_EQ(list.skin()->geometry(), list.rect());
    EXPECT_FALSE(list.mask().contains(QPoint(list.width() - 1, list.height() - 1)));
}

} // namespace
