#include "pelmora/views/popups/PopCallout.h"

#include "platform/ItemRenderer.h"
#include "platform/ListView.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

using pelmora::PopCallout;

namespace {

// A screen with one control that the picker is anchored at, and a blank area to press outside.
struct Host {
    QWidget screen;
    QPushButton* anchor;
    PopCallout* picker;
    std::vector<QVariant> handed;

    Host()
        : anchor(new QPushButton(QStringLiteral("Selecione..."), &screen)), picker(new PopCallout(&screen)) {
        screen.resize(600, 800);
        anchor->setGeometry(20, 20, 200, 40);
        screen.show();
    }
    void open(const QVariantList& items) {
        picker->close();
        picker->setData(items);
        picker->setCallBack([this](const QVariant& item) { handed.push_back(item); });
        ASSERT_TRUE(picker->open(anchor, true));
        ASSERT_TRUE(picker->isOpen());
    }
    void tapRow(int index) {
        platform::ListView* list = picker->list();
        QWidget* row = list->viewport()->childAt(list->visualRect(index).center());
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton);
    }
    void pressOutside() { QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(590, 790)); }
};

const QVariantList weights = {QStringLiteral("Peso atual"), QStringLiteral("Peso ideal")};

QVariantList records() {
    return {QVariantMap{{QStringLiteral("label"), QStringLiteral("1,0")}, {QStringLiteral("value"), 1.0}},
            QVariantMap{{QStringLiteral("label"), QStringLiteral("1,2")}, {QStringLiteral("value"), 1.2}}};
}

} // namespace

TEST(PopCallout, ChoosingARowClosesAndCallsTheCallBackOnceWithItsItem) {
    Host host;
    host.open(records());
    EXPECT_EQ(host.picker->list()->count(), 2);
    host.tapRow(1);
    EXPECT_FALSE(host.picker->isOpen());
    ASSERT_EQ(host.handed.size(), 1u);
    EXPECT_EQ(host.handed[0].toMap().value(QStringLiteral("value")).toDouble(), 1.2);
    EXPECT_EQ(host.picker->selectedData(), records()[1]);
    EXPECT_FALSE(host.picker->hasCallBack()) << "the call-back belongs to one opening";
}

TEST(PopCallout, ReopenedOnTheSameItemsItKeepsTheSelection) {
    Host host;
    host.open(weights);
    host.tapRow(0);
    ASSERT_EQ(host.handed.size(), 1u);

    // Tapping the row that is already selected changes nothing and leaves it open.
    host.open(weights);
    host.tapRow(0);
    EXPECT_TRUE(host.picker->isOpen());
    EXPECT_EQ(host.handed.size(), 1u);
    // A press outside then hands that row to the new call-back.
    host.pressOutside();
    EXPECT_FALSE(host.picker->isOpen());
    ASSERT_EQ(host.handed.size(), 2u);
    EXPECT_EQ(host.handed[1].toString(), QStringLiteral("Peso atual"));

    // Other items start with no selection: a press outside hands nothing over.
    host.open(records());
    host.pressOutside();
    EXPECT_FALSE(host.picker->isOpen());
    EXPECT_EQ(host.handed.size(), 2u);
    EXPECT_FALSE(host.picker->selectedData().isValid());
}

TEST(PopCallout, PressesInsideThatSelectNothingAndHostClosingsHandNothingOver) {
    Host host;
    host.open(QVariantList{});
    // An empty list: a press inside the picker leaves it open.
    QTest::mouseClick(host.picker->list()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(host.picker->isOpen());
    host.pressOutside();
    EXPECT_FALSE(host.picker->isOpen());
    EXPECT_TRUE(host.handed.empty());

    // The host's own closing (its screen deactivated) ends the opening without a call, even with a
    // row still selected from before.
    host.open(weights);
    host.tapRow(1);
    ASSERT_EQ(host.handed.size(), 1u);
    host.open(weights);
    host.picker->close(false);
    EXPECT_FALSE(host.picker->isOpen());
    EXPECT_FALSE(host.picker->hasCallBack());
    EXPECT_EQ(host.handed.size(), 1u);
}

// A long list scrolled by the handle, the wheel or the keys comes to rest on a whole row at the top,
// and its rows read as large as the form's fields.
TEST(PopCallout, ScrollsByWholeRowsWithRowsAsLargeAsTheForm) {
    Host host;
    QVariantList states;
    for (int i = 0; i < 27; ++i)
        states << QStringLiteral("Estado %1").arg(i);
    host.open(states);
    platform::ListView* list = host.picker->list();
    QScrollBar* bar = list->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    EXPECT_EQ(list->rendererAt(0)->font().pixelSize(), PopCallout::rowTextPx);

    auto topRowCut = [&] {
        // The first row that shows at the top of the viewport starts exactly there.
        for (int i = 0; i < list->count(); ++i) {
            const QRect row = list->visualRect(i);
            if (row.bottom() >= 0)
                return row.top() != 0 && bar->value() != bar->maximum();
        }
        return true;
    };
    for (const int value : {70, 23, 150, 44 * 5 + 21}) {
        bar->setValue(value);
        EXPECT_EQ(bar->value() % PopCallout::rowHeight == 0 || bar->value() == bar->maximum(), true) << value;
        EXPECT_FALSE(topRowCut()) << "after the handle went to " << value;
    }
    bar->setValue(0);
    list->setFocus();
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    EXPECT_GT(bar->value(), 0);
    EXPECT_FALSE(topRowCut()) << "after moving down by keys";
    QWheelEvent wheel(QPointF(10, 10), list->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(0, -17),
                      QPoint(0, -17), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    EXPECT_FALSE(topRowCut()) << "after a small wheel turn";
}

TEST(PopCallout, LongNamesShowWholeInTheirRows) {
    for (const int count : {3, 12}) {
        Host host;
        QVariantList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("Curto %1").arg(i);
        names << QVariantMap{
            {QStringLiteral("label"), QStringLiteral("Diabetes Mellitus e Hiperglicemia de Estresse")}};
        host.open(names);
        platform::ListView* list = host.picker->list();
        const QFontMetrics metrics(list->font());
        const int last = list->count() - 1;
        const int needed = metrics.horizontalAdvance(platform::ItemRenderer::labelOf(names.last())) +
                           2 * PopCallout::rowPadding;
        QTRY_VERIFY(list->visualRect(last).width() > 0);
        EXPECT_GE(list->visualRect(last).width(), needed) << count << " rows";
        EXPECT_LE(host.picker->geometry().right(), host.screen.width()) << count << " rows";
    }
}
