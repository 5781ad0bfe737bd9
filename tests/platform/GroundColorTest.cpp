#include "platform/GroundColor.h"

#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QWidget* withGround(QWidget* parent, const QColor& color) {
    if (color.isValid()) {
        QPalette look = parent->palette();
        look.setColor(QPalette::Window, color);
        parent->setPalette(look);
    }
    return parent;
}

// A widget made on its own, as a screen is, then shown in a host (a navigator, say) inside a shell:
// it keeps the host's palette where the shell's ground already has its colour, and takes one of its
// own elsewhere.
TEST(GroundColor, AWidgetKeepsItsParentsPaletteWhereTheGroundAlreadyHasItsColour) {
    struct Case {
        const char* name;
        QColor parentGround; // invalid: the application's own
        QColor wanted;
        bool ownPalette;
    };
    const Case cases[] = {
        {"white in white", Qt::white, Qt::white, false},
        {"white in the application's grey", QColor(), Qt::white, true},
        {"grey in white", Qt::white, QColor(0xEE, 0xEE, 0xEE), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget shell;
        withGround(&shell, c.parentGround);
        auto* host = new QWidget(&shell);
        shell.resize(200, 200);
        shell.show();
        auto* screen = new QWidget;
        platform::GroundColor::apply(screen, c.wanted);
        EXPECT_FALSE(screen->testAttribute(Qt::WA_SetPalette)) << "nothing is decided before it is shown";
        screen->setParent(host);
        screen->show();
        EXPECT_TRUE(screen->autoFillBackground());
        EXPECT_EQ(screen->palette().color(QPalette::Window), c.wanted);
        EXPECT_EQ(screen->testAttribute(Qt::WA_SetPalette), c.ownPalette);
        if (!c.ownPalette) {
            EXPECT_EQ(screen->palette().cacheKey(), host->palette().cacheKey());
        }
    }
}

// Screens made anew inside one white shell give the controls in them one palette, visit after visit.
TEST(GroundColor, ScreensMadeAgainInTheSameShellShareOnePalette) {
    QWidget shell;
    withGround(&shell, Qt::white);
    auto* host = new QWidget(&shell);
    shell.resize(200, 200);
    shell.show();
    qint64 first = 0;
    for (int visit = 0; visit < 3; ++visit) {
        auto* screen = new QWidget;
        platform::GroundColor::apply(screen, Qt::white);
        auto* control = new QWidget(screen);
        screen->setParent(host);
        screen->show();
        if (visit == 0)
            first = control->palette().cacheKey();
        EXPECT_EQ(control->palette().cacheKey(), first) << "visit " << visit;
        delete screen;
    }
}

TEST(GroundColor, AWindowOfItsOwnAndALaterColourGetTheirGround) {
    QWidget window;
    platform::GroundColor::apply(&window, Qt::white);
    window.show();
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));
    platform::GroundColor::apply(&window, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(window.findChildren<platform::GroundColor*>().size(), 1) << "one watcher, whatever the calls";
}

} // namespace
