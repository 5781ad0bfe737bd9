/*
 * Checks widget helpers that scale, shorten, measure and picture an element, using plain widgets
 * with known sizes. Fitting and text cutting change the widget they are given, and their return
 * value tells what was done. Bounds are only read, while projecting adds a named label to the
 * container and reuses or replaces it on later calls.
 */
#include "platform/DisplayUtil.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

using platform::DisplayUtil;

namespace {

TEST(DisplayUtil, FitToBoxScalesBothAxesByOneFactor) {
    struct Case {
        double boxWidth, boxHeight;
        double factor;
        QSize size;
    };
    // The element is 200 by 100 and the smaller of the two factors wins. For a 300 by 90 box these
    // are 1.5 and 0.9, so the result is 180 by 90. A width of 99.6 counts as 100 and gives 0.5
    // rather than 0.498.
    const Case cases[] = {
        {100, 100, 0.5, QSize(100, 50)},  // limited by the width
        {300, 90, 0.9, QSize(180, 90)},   // the width factor would make it too tall
        {99.6, 100, 0.5, QSize(100, 50)}, // the box width is rounded first
        {400, 200, 2.0, QSize(400, 200)}, // grows as well
    };
    for (const Case& c : cases) {
        // A new widget for each case, because fitting resizes it and the next factor would start
        // from the changed size.
        QWidget element;
        element.resize(200, 100);
        EXPECT_DOUBLE_EQ(DisplayUtil::fitToBox(&element, c.boxWidth, c.boxHeight), c.factor) << c.boxWidth;
        EXPECT_EQ(element.size(), c.size) << c.boxWidth;
    }
    QWidget flat;
    flat.resize(0, 0);
    // An element with no size has no ratio to scale by: the answer is 0 and the size is left
    // alone.
    EXPECT_EQ(DisplayUtil::fitToBox(&flat, 100, 100), 0);
    EXPECT_EQ(flat.size(), QSize(0, 0));
}

TEST(DisplayUtil, TrunkTextCutsToTheBoxAndEndsWithAnEllipsis) {
    const QString longText = QStringLiteral(
        "A dieta enteral deve ser iniciada de forma gradual, com acompanhamento da tolerância do paciente, "
        "do volume infundido e dos sinais de distensão abdominal ao longo de todo o primeiro dia de uso.");
    QLabel label;
    label.setWordWrap(true);
    label.setText(longText);
    const int lineHeight = label.fontMetrics().height();
    // The extra half line leaves slack but cannot hold a third line.
    label.resize(160, lineHeight * 2 + lineHeight / 2); // room for two lines
    ASSERT_TRUE(DisplayUtil::trunkText(&label));
    const QString cut = label.text();
    ASSERT_TRUE(cut.endsWith(QStringLiteral("...")));
    // Without its three dots the text must be an unbroken start of the original, not ending in a
    // space.
    const QString kept = cut.chopped(3);
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_TRUE(longText.startsWith(kept));
    EXPECT_FALSE(kept.back().isSpace());
    // Measures the cut text at the label's own width with practically unlimited height, so the
    // result is the height that the wrapped text really needs.
    const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, label.contentsRect().width(), 100000),
                                                          Qt::TextWordWrap, cut);
    EXPECT_LE(needed.height(), label.contentsRect().height());

    QLabel roomy;
    roomy.setWordWrap(true);
    roomy.setText(QStringLiteral("Curto."));
    roomy.resize(400, 200);
    EXPECT_FALSE(DisplayUtil::trunkText(&roomy));
    EXPECT_EQ(roomy.text(), QStringLiteral("Curto."));
}

TEST(DisplayUtil, GetBoundsMapsIntoAnotherWidgetAndAddsTheOffsets) {
    QWidget window;
    window.resize(300, 300);
    auto* box = new QWidget(&window);
    box->setGeometry(5, 5, 200, 200);
    auto* element = new QWidget(box);
    element->setGeometry(10, 20, 30, 40);
    // Offsets add up through the parents: 5 + 10 across and 5 + 20 down. Seen from inside the
    // element, the box starts at negative coordinates.
    EXPECT_EQ(DisplayUtil::getBounds(element, &window), QRectF(15, 25, 30, 40));
    EXPECT_EQ(DisplayUtil::getBounds(element, box, 2, -3), QRectF(12, 17, 30, 40));
    EXPECT_EQ(DisplayUtil::getBounds(box, element), QRectF(-10, -20, 200, 200));
}

TEST(DisplayUtil, ProjectDrawsAScaledPictureIntoOneNamedChild) {
    QWidget container;
    container.resize(300, 300);
    QWidget element;
    element.resize(40, 20);
    // Without this a plain child-style widget may not paint its palette colour, and the pixel
    // probed below would not be red.
    element.setAutoFillBackground(true);
    QPalette palette = element.palette();
    palette.setColor(QPalette::Window, Qt::red);
    element.setPalette(palette);

    QLabel* picture = DisplayUtil::project(&element, &container, 80, 60);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->parent(), &container);
    EXPECT_EQ(picture->objectName(), QStringLiteral("$$clipToBMProjection"));
    const QPixmap shown = picture->pixmap();
    // The picture takes exactly the size asked for: 40 by 20 becomes 80 by 60, a factor of 2
    // across and 3 down.
    EXPECT_EQ(shown.size(), QSize(80, 60));
    EXPECT_EQ(shown.toImage().pixelColor(40, 30), QColor(Qt::red));

    EXPECT_EQ(DisplayUtil::project(&element, &container, 80, 60), picture); // same size: kept
    // Another size replaces the label, so the earlier pointer must not be used from here on. One
    // label with that name is left.
    QLabel* remade = DisplayUtil::project(&element, &container, 20, 10);
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->pixmap().size(), QSize(20, 10));
    EXPECT_EQ(container.findChildren<QLabel*>(QStringLiteral("$$clipToBMProjection")).size(), 1);
    EXPECT_EQ(DisplayUtil::project(&element, &container, 0, 10), nullptr);
}

} // namespace
