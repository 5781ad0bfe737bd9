#include "platform/ActionBar.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using platform::ActionBar;

TEST(ActionBar, BackgroundLayerLiesUnderTheAreasAndFollowsTheBarSize) {
    ActionBar bar;
    auto* action = new QPushButton(QStringLiteral("ok"));
    bar.setActionContent(action);
    auto* look = new QWidget;
    bar.setBackground(look);
    bar.resize(500, bar.barHeight());
    bar.show();
    EXPECT_EQ(look->geometry(), bar.rect());
    EXPECT_EQ(bar.children().indexOf(look), 0); // the lowest child is drawn first
    bar.resize(700, bar.barHeight());
    EXPECT_EQ(look->width(), 700);
    EXPECT_GT(bar.actionArea()->x(), bar.width() / 2); // the action area sits at the end

    QPointer<QWidget> old = look;
    bar.setBackground(new QWidget);
    EXPECT_FALSE(old);

    // Content that came without an owner is the bar's to delete.
    QPointer<QPushButton> orphan = action;
    bar.setActionContent(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(orphan);
}

TEST(ActionBar, LentContentGoesBackToItsOwner) {
    QWidget owner;
    QPointer<QPushButton> button = new QPushButton(QStringLiteral("menu"), &owner);
    {
        ActionBar bar;
        bar.setNavigationContent(button);
        EXPECT_EQ(button->parentWidget(), bar.navigationArea());
        bar.setNavigationContent(nullptr);
        EXPECT_EQ(button->parentWidget(), &owner);
        bar.setNavigationContent(button);
    }
    // The bar's end hands it back too, instead of deleting it.
    ASSERT_TRUE(button);
    EXPECT_EQ(button->parentWidget(), &owner);
}
