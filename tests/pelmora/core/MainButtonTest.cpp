#include "pelmora/views/MainButton.h"

#include "platform/FocusRing.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using pelmora::MainButton;

namespace {
// A window with a tappable button first in the focus chain and two menu buttons after it.
struct FocusWindow {
    FocusWindow() {
        QPixmap picture(80, 60);
        picture.fill(Qt::white);
        auto* column = new QVBoxLayout(&window);
        tapped = new QPushButton(QStringLiteral("Pular"));
        first = new MainButton(picture, picture, nullptr);
        second = new MainButton(picture, picture, nullptr);
        column->addWidget(tapped);
        column->addWidget(first);
        column->addWidget(second);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QWidget window;
    QPushButton* tapped;
    MainButton* first;
    MainButton* second;
};
} // namespace

TEST(MainButton, FocusPassedOnByATappedControlThatGoesAwayShowsNoRing) {
    FocusWindow w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QTest::mouseClick(w.tapped, Qt::LeftButton);
    w.tapped->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(w.tapped->hasFocus());
    // Hiding the focused control hands the focus on with a "tab" reason.
    w.tapped->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.first->hasFocus(); }));
    EXPECT_FALSE(w.first->showsFocusRing());

    // The keyboard user's Tab draws the ring on the button it reaches, and a tap takes it away.
    QTest::keyClick(w.first, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.second->hasFocus(); }));
    EXPECT_TRUE(w.second->showsFocusRing());
    // The ring is the platform's one, at the button's edge.
    const QPoint edge(1, w.second->height() / 2);
    EXPECT_EQ(w.second->grab().toImage().pixelColor(edge), platform::FocusRing::color());
    QTest::mousePress(w.second, Qt::LeftButton);
    EXPECT_FALSE(w.second->showsFocusRing());
    QTest::mouseRelease(w.second, Qt::LeftButton);
}

TEST(MainButton, ADownPictureMadeOnTheFirstPressDrawsLikeOneGivenAtOnce) {
    QPixmap up(90, 70);
    up.fill(Qt::white);
    QImage pattern(90, 70, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixel(x, y, qRgba(x * 2, y * 3, (x + y) % 256, 255));
    const QPixmap down = QPixmap::fromImage(pattern);

    QWidget window;
    auto* eager = new MainButton(up, down, nullptr, &window);
    int made = 0;
    auto* lazy = new MainButton(up, MainButton::PictureSource([&] {
                                    ++made;
                                    return down;
                                }),
                                nullptr, &window);
    lazy->move(100, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(made, 0) << "nobody sees the down picture before a press";
    EXPECT_FALSE(lazy->hasDownPicture());
    EXPECT_EQ(lazy->grab().toImage(), eager->grab().toImage()) << "the up pictures";

    // One press at a time: a second press elsewhere would end the first.
    QTest::mousePress(eager, Qt::LeftButton);
    const QImage pressedEager = eager->grab().toImage();
    QTest::mouseRelease(eager, Qt::LeftButton);
    QTest::mousePress(lazy, Qt::LeftButton);
    const QImage pressedLazy = lazy->grab().toImage();
    QTest::mouseRelease(lazy, Qt::LeftButton);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(pressedLazy, pressedEager);
    EXPECT_EQ(pressedLazy.pixel(10, 10), pattern.pixel(10, 10)) << "the pressed look is the down picture";

    QTest::mousePress(lazy, Qt::LeftButton);
    lazy->grab();
    QTest::mouseRelease(lazy, Qt::LeftButton);
    EXPECT_EQ(made, 1) << "made once, reused after";
}
