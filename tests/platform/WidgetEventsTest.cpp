/*
 * Exercises how a list updates one row and how events travel from a row through its parents. Panel
 * builds a shown widget holding a list of three AskingRenderer rows, whose taps raise
 * SHOW_POPUP_LIST as a bubbling event. Listeners registered on the list and on its parent then
 * write down what reaches them, so the recorded order shows the path. The last test builds its own
 * widgets, because a listener there deletes them in the middle of a dispatch.
 */
#include "platform/WidgetEvents.h"

#include "platform/ItemRenderer.h"
#include "platform/ListView.h"

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using platform::ItemRenderer;
using platform::ListView;
using platform::WidgetEvents;

namespace {

// A row that asks for its picker when tapped, as the factor rows of a form do.
class AskingRenderer : public ItemRenderer {
public:
    using ItemRenderer::ItemRenderer;
    int shown = 0;
    void setData(const QVariant& item) override {
        // Counts how often the list hands this row an item, which is how a test can tell an
        // untouched row from a refreshed one.
        ++shown;
        ItemRenderer::setData(item);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The base class handles the release first; raising comes last, so this handler does
        // nothing more with the row once listeners have run.
        ItemRenderer::mouseReleaseEvent(event);
        raiseEvent(trelix::Event("SHOW_POPUP_LIST", true));
    }
};

struct Panel {
    QWidget panel;
    // Declared after panel because its initialiser takes panel's address; panel is the Qt parent
    // and deletes the list.
    ListView* list = new ListView(&panel);
    Panel() {
        (new QVBoxLayout(&panel))->addWidget(list);
        // The factory is set before the data, so the rows built for the data are AskingRenderers.
        // The unchecked cast in row() depends on this.
        list->setItemRenderer([](QWidget* parent) { return new AskingRenderer(parent); });
        list->setData(
            {QStringLiteral("Altura"), QStringLiteral("Fator atividade"), QStringLiteral("Fator injúria")});
        panel.resize(300, 400);
        panel.show();
    }
    AskingRenderer* row(int i) const { return static_cast<AskingRenderer*>(list->rendererAt(i)); }
};

} // namespace

TEST(ListRows, OneRowIsUpdatedWithoutRebuildingTheOthers) {
    Panel p;
    AskingRenderer* first = p.row(0);
    AskingRenderer* second = p.row(1);
    p.list->setSelectedIndex(0);
    // Read after the selection, so anything the selection does to the row stays out of the
    // comparison.
    const int shownBefore = first->shown;
    ASSERT_TRUE(p.list->updateRow(1, QStringLiteral("Fator atividade: 1,2")));
    EXPECT_EQ(p.row(0), first);
    EXPECT_EQ(p.row(1), second) << "the same renderer, told its new item";
    EXPECT_EQ(second->label(), QStringLiteral("Fator atividade: 1,2"));
    EXPECT_EQ(p.list->itemAt(1).toString(), QStringLiteral("Fator atividade: 1,2"));
    EXPECT_EQ(first->shown, shownBefore);
    EXPECT_EQ(p.list->selectedIndex(), 0);
    // Three rows have indices 0 to 2, so 3 is the first index out of range and is answered with
    // false.
    EXPECT_FALSE(p.list->updateRow(3, QStringLiteral("x")));
}

TEST(ListRows, ARowEventBubblesToThePanelHoldingTheList) {
    Panel p;
    std::vector<std::string> heard;
    const auto id = WidgetEvents::listen(
        &p.panel, "SHOW_POPUP_LIST", [&](const trelix::Event& e) { heard.push_back("panel:" + e.type()); });
    WidgetEvents::listen(p.list, "SHOW_POPUP_LIST", [&](const trelix::Event&) { heard.push_back("list"); });
    WidgetEvents::listen(&p.panel, "OTHER", [&](const trelix::Event&) { heard.push_back("other"); });
    QTest::mouseClick(p.row(2), Qt::LeftButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"list", "panel:SHOW_POPUP_LIST"}));

    // Without bubbling only the row's own listeners hear it; an unsubscribed panel hears nothing.
    heard.clear();
    // Row 1 has no listener of its own, so without bubbling nothing is recorded.
    WidgetEvents::raise(p.row(1), trelix::Event("SHOW_POPUP_LIST", false));
    EXPECT_TRUE(heard.empty());
    WidgetEvents::unlisten(&p.panel, id);
    EXPECT_FALSE(WidgetEvents::isListening(&p.panel, "SHOW_POPUP_LIST"));
    QTest::mouseClick(p.row(2), Qt::LeftButton);
    EXPECT_EQ(heard, std::vector<std::string>{"list"});
}

TEST(ListRows, AListenerThatDeletesThePanelEndsTheJourney) {
    auto* outer = new QWidget;
    auto* list = new ListView(outer);
    list->setData({QStringLiteral("Altura")});
    QPointer<QWidget> alive(outer);
    int outerHeard = 0;
    WidgetEvents::listen(outer, "SHOW_POPUP_LIST", [&](const trelix::Event&) { ++outerHeard; });
    // Deleting outer also destroys the list, its child, while the list's listener is still
    // running. The dispatch must then stop before it reaches outer.
    WidgetEvents::listen(list, "SHOW_POPUP_LIST", [&](const trelix::Event&) { delete outer; });
    WidgetEvents::raise(list->rendererAt(0), trelix::Event("SHOW_POPUP_LIST", true));
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(outerHeard, 0);
}
