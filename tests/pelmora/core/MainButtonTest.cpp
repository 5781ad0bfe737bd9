#include "pelmora/views/MainButton.h"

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
    QTest::mousePress(w.second, Qt::LeftButton);
    EXPECT_FALSE(w.second->showsFocusRing());
    QTest::mouseRelease(w.second, Qt::LeftButton);
}
