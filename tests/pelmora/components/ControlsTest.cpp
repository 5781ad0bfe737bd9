/*
 * Checks the small shared controls on real widgets by sending them mouse events and reading pixels
 * back from what they draw. The picture button, the drop-down, the title label and the busy layer
 * are each shown alone or in a bare host window. The last test measures the space a push button's
 * style leaves for its caption while it has the focus. Nothing is shared between tests except two
 * helpers, one for plain pictures and one for mouse events.
 */
#include "pelmora/util/Color.h"
#include "pelmora/views/components/BusyIndicator.h"
#include "pelmora/views/components/ComponentPictures.h"
#include "pelmora/views/components/DropDownButton.h"
#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/ImageButton.h"
#include "pelmora/views/components/ImageLabel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelmora;

namespace {

// One flat colour per picture lets a single pixel tell which picture is drawn.
QPixmap solid(const QColor& colour) {
    QPixmap p(40, 40);
    p.fill(colour);
    return p;
}

// Sends straight to the widget, so a position outside it still arrives, as it does while a pressed
// button holds the mouse. The last argument is what is still held after the event: the left button
// for press and move, none for release.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons held) {
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The state and the drawn pixel are checked together, since either could change without the other.
// A press that leaves the button must show the up picture at once and give no click on release.
TEST(ImageButton, ShowsTheDownPictureOnlyWhilePressedOverIt) {
    struct Case {
        const char* name;
        bool dragOff;
        int clicks;
    };
    const Case cases[] = {{"released over the button", false, 1}, {"dragged off first", true, 0}};
    for (const Case& c : cases) {
        ImageButton button;
        button.setUpImage(solid(Qt::blue));
        button.setDownImage(solid(Qt::red));
        button.resize(40, 40);
        button.show();
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        EXPECT_EQ(button.state(), QStringLiteral("up")) << c.name;

        sendMouse(&button, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton);
        EXPECT_EQ(button.state(), QStringLiteral("down")) << c.name;
        EXPECT_EQ(button.grab().toImage().pixelColor(20, 20), QColor(Qt::red)) << c.name;
        QPoint releaseAt{20, 20};
        if (c.dragOff) {
            // Column 90 lies well outside the 40-pixel button.
            releaseAt = {90, 20};
            sendMouse(&button, QEvent::MouseMove, releaseAt, Qt::LeftButton);
            EXPECT_EQ(button.state(), QStringLiteral("up")) << c.name;
        }
        sendMouse(&button, QEvent::MouseButtonRelease, releaseAt, Qt::NoButton);
        EXPECT_EQ(button.state(), QStringLiteral("up")) << c.name;
        EXPECT_EQ(button.grab().toImage().pixelColor(20, 20), QColor(Qt::blue)) << c.name;
        EXPECT_EQ(clicked.count(), c.clicks) << c.name;
    }
}

TEST(DropDownButton, ShowsANewLabelAtOnceAndDrawsItsBorder) {
    DropDownButton drop;
    drop.resize(200, DropDownButton::fixedHeight);
    drop.setLabel(QStringLiteral("UF"));
    drop.show();
    auto* text = drop.findChild<QLabel*>(QStringLiteral("dropDownText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("UF"));
    // Changed while visible: the label must be right without any event being processed in between.
    drop.setLabel(QStringLiteral("SP"));
    EXPECT_EQ(text->text(), QStringLiteral("SP"));
    EXPECT_EQ(drop.height(), 50);

    struct Case {
        int weight;
        QColor colour;
        int lineEnd; // last column, from the left edge, that the line covers
    };
    // Weight 0 still draws a line one pixel wide, so column 0 has the colour. Weight 4 covers
    // columns 0 to 3.
    const Case cases[] = {{0, Color::of(Color::STROKE_DARKER_GREY), 0}, {4, QColor(Qt::black), 3}};
    for (const Case& c : cases) {
        drop.setBorderWeight(c.weight);
        drop.setBorderColor(c.colour);
        const QImage shot = drop.grab().toImage();
        // Row 25 is the middle of the 50-pixel height, away from the top and bottom lines.
        for (int x = 0; x <= c.lineEnd; ++x)
            EXPECT_EQ(shot.pixelColor(x, 25), c.colour) << "weight " << c.weight << " column " << x;
        // Two columns past the end, so column 2 for weight 0 and column 5 for weight 4; the column
        // between is left unchecked.
        EXPECT_NE(shot.pixelColor(c.lineEnd + 2, 25), c.colour) << "weight " << c.weight;
    }
}

TEST(ImageLabel, ShowsItsLabelOverTheStrip) {
    ImageLabel title;
    title.resize(300, 44);
    title.setLabel(QStringLiteral("Passo 1"));
    title.show();
    auto* text = title.findChild<QLabel*>(QStringLiteral("imageLabelText"));
    ASSERT_NE(text, nullptr);
    title.setLabel(QStringLiteral("Passo 2"));
    EXPECT_EQ(text->text(), QStringLiteral("Passo 2"));
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(ComponentPictures::exists(ComponentPictures::titleStrip())) << "shipped and valid";
    EXPECT_TRUE(ComponentPictures::exists(ComponentPictures::downArrowWhite())) << "shipped and valid";
}

TEST(BusyIndicator, CoversItsParentAndTakesItsTouches) {
    QWidget host;
    host.resize(300, 400);
    auto* under = new QPushButton(QStringLiteral("Enviar"), &host);
    under->setGeometry(10, 10, 100, 40);
    // Created after the button, so it lies above it among the host's children, and the host
    // deletes both.
    auto* busy = new BusyIndicator(&host);
    host.show();
    EXPECT_EQ(busy->geometry(), host.rect());
    host.resize(500, 700);
    EXPECT_EQ(busy->geometry(), QRect(0, 0, 500, 700)) << "follows the parent's size";

    QSignalSpy clicked(under, &QPushButton::clicked);
    QWidget* hit = host.childAt(30, 30);
    // The point (30, 30) is inside the button. The hit may be the layer or a child of it, so the
    // check is only that it is not the button.
    EXPECT_NE(hit, under) << "the layer lies over the button";
    busy->hide();
    // childAt skips hidden widgets, so the same point now finds the button.
    QTest::mouseClick(host.childAt(30, 30), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1) << "once hidden, the button answers again";
}

} // namespace

// Taking the focus draws the ring without narrowing the caption: a button laid out at its own
// size still has room for its whole caption while it has the focus, in each button look.
TEST(FormStyle, TheFocusRingNeverClipsAButtonsCaption) {
    const QString looks[] = {FormStyle::primaryButton(15, 14), FormStyle::lightButton(15, 14),
                             FormStyle::linkButton(Color::DARK_BLUE, 15)};
    for (const QString& look : looks) {
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* button = new QPushButton(QStringLiteral("Enviar por e-mail"));
        auto* other = new QPushButton(QStringLiteral("Imprimir"));
        for (QPushButton* b : {button, other}) {
            b->setStyleSheet(look);
            // A fixed policy keeps each button at its size hint. With room to grow, a clipped
            // caption could go unnoticed.
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            row->addWidget(b);
        }
        row->addStretch(1);
        window.show();
        // A widget has the focus only in the active window.
        QApplication::setActiveWindow(&window);
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        QStyleOptionButton option;
        // Copies the button's present state, focus included, so the rectangle below is that of the
        // focused look.
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The style's contents rectangle excludes border and padding. A focus ring that took width
        // from the caption would make it narrower than the text.
        EXPECT_GE(contents.width(), button->fontMetrics().horizontalAdvance(button->text()))
            << qPrintable(look);
    }
}
