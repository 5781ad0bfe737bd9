/*
 * Checks that a screen installs the phone or tablet layout for the measured device, and that the
 * picker it owns reports a choice once and closes by itself when the screen or application goes
 * inactive. Device sets up the shared MobileUtil with an emulated stage, and has to exist before a
 * TestScreen, which takes its layout while being constructed. The picker tests then push such a
 * screen on a navigator, open the picker at the skin's button and collect the choices in picks.
 */
#include "pelmora/views/SkinnedScreen.h"

#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/popups/PopCallout.h"
#include "pelmora/views/popups/ScreenPicker.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/ListView.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using pelmora::MobileUtil;
using pelmora::ScreenPicker;
using pelmora::SkinnedScreen;

namespace {

struct Skin : QWidget {
    QPushButton* anchor = new QPushButton(QStringLiteral("Selecione..."), this);
    Skin() { anchor->setGeometry(10, 10, 120, 40); }
};
struct PhoneSkin : Skin {};
struct TabletSkin : Skin {};

struct TestScreen : SkinnedScreen {
    // Runs as a member initializer, so the form factor is read during construction; a device
    // attached later would not be considered here.
    Skin* skin = installSkin<Skin, PhoneSkin, TabletSkin>();
};

// A measured emulated device, so that the form factor is known.
struct Device {
    explicit Device(QSize pixels, double dpi) {
        // MobileUtil is a singleton, so a measurement left by an earlier test is dropped before
        // this stage is attached, and again on destruction.
        MobileUtil::instance().resetForTests();
        stage.setEmulatedScreen(pixels, dpi);
        stage.show();
        MobileUtil::instance().attachStage(&stage);
    }
    ~Device() { MobileUtil::instance().resetForTests(); }
    platform::Stage stage;
};

const QVariantList states = {QStringLiteral("SP"), QStringLiteral("RJ")};

void tapRow(pelmora::PopCallout* callout, int index) {
    platform::ListView* list = callout->list();
    // visualRect() is in viewport coordinates, so the lookup starts from the viewport. A row
    // outside it gives null and fails below.
    QWidget* row = list->viewport()->childAt(list->visualRect(index).center());
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton);
}

} // namespace

TEST(SkinnedScreen, TakesTheLayoutOfTheFormFactorAndKeepsItOverTheWholeScreen) {
    for (const auto& [pixels, dpi, phone] :
         {std::tuple{QSize(480, 800), 240.0, true}, std::tuple{QSize(1280, 800), 160.0, false}}) {
        // Built anew in each pass and destroyed after the screen. The first device is 2 by 3.3
        // inches (480/240 by 800/240), the second 8 by 5.
        Device device(pixels, dpi);
        TestScreen screen;
        EXPECT_EQ(dynamic_cast<PhoneSkin*>(screen.skin) != nullptr, phone);
        EXPECT_EQ(screen.skinWidget(), screen.skin);
        screen.resize(300, 500);
        screen.show();
        EXPECT_EQ(screen.skin->geometry(), QRect(0, 0, 300, 500));
        screen.resize(500, 300);
        EXPECT_EQ(screen.skin->geometry(), QRect(0, 0, 500, 300)) << "follows a turn at once";
    }
}

// The picker opened on a screen inside a navigator, as sections do.
class ScreenPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        navigator.resize(600, 800);
        navigator.show();
        navigator.pushScreen(screen);
        navigator.finishTransition();
        ASSERT_TRUE(screen->isActive());
    }
    void open(ScreenPicker::Options options = {}) {
        screen->picker().open(
            screen->skin->anchor, states, [this](const QVariant& item) { picks << item.toString(); },
            options);
        ASSERT_TRUE(screen->picker().isOpen());
    }

    // Members are constructed in this order, so the device is measured before the screen picks its
    // skin.
    Device device{QSize(1280, 800), 160};
    platform::ApplicationLifecycle lifecycle; // made before the picker, as in the application
    platform::ScreenNavigator navigator;
    TestScreen* screen = new TestScreen;
    QStringList picks;
};

TEST_F(ScreenPickerTest, APickReachesTheCallBackOnceAndOpeningAgainEndsTheEarlierOpeningWithoutAPick) {
    // The options make this opening non-modal and place it after the anchor; the later open()
    // without options must return to modal and "auto".
    open(ScreenPicker::Options{false, QStringLiteral("after")});
    pelmora::PopCallout* callout = screen->picker().callout();
    EXPECT_FALSE(callout->isModal());
    EXPECT_EQ(callout->horizontalPosition(), QStringLiteral("after"));
    EXPECT_EQ(callout->anchor(), screen->skin->anchor);
    tapRow(callout, 1);
    EXPECT_EQ(picks, QStringList{QStringLiteral("RJ")});
    EXPECT_FALSE(screen->picker().isOpen());

    open();
    EXPECT_TRUE(callout->isModal());
    EXPECT_EQ(callout->horizontalPosition(), QStringLiteral("auto"));
    open();
    EXPECT_EQ(picks.size(), 1) << "the second opening closed the first without handing its selection";
    screen->picker().close();
    EXPECT_EQ(picks.size(), 1);
}

TEST_F(ScreenPickerTest, ClosesWithoutAPickWhenItsScreenIsCoveredOrTheApplicationLeaves) {
    open();
    navigator.pushScreen(new TestScreen);
    navigator.finishTransition();
    EXPECT_FALSE(screen->picker().isOpen());
    navigator.popScreen();
    navigator.finishTransition();

    open();
    // Leaving the application closes the picker while its screen is still the active one, unlike
    // the covered case above.
    lifecycle.setActive(false);
    EXPECT_FALSE(screen->picker().isOpen());
    EXPECT_TRUE(picks.isEmpty());
}
