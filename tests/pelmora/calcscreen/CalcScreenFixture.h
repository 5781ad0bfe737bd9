#pragma once

#include "pelmora/AppServices.h"
#include "pelmora/control/DatabaseHandle.h"
#include "pelmora/model/Collections.h"
#include "pelmora/model/Query.h"
#include "pelmora/views/Calc.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/PropertiesList.h"
#include "pelmora/views/SectionFactory.h"
#include "pelmora/views/calc/CalcScreen.h"
#include "pelmora/views/calc/CalcSkin.h"
#include "pelmora/views/calc/CalcStep1.h"
#include "pelmora/views/calc/CalcStep2.h"
#include "pelmora/views/calc/CalcStep3.h"
#include "pelmora/views/calc/ResultStep1.h"
#include "pelmora/views/calc/ResultStep2.h"
#include "pelmora/views/calc/ResultStep3.h"
#include "pelmora/views/components/DropDownButton.h"
#include "pelmora/views/popups/PopCallout.h"
#include "pelmora/views/popups/ScreenPicker.h"
#include "platform/ActionBar.h"
#include "platform/ItemRenderer.h"
#include "platform/ListView.h"
#include "platform/TabBar.h"
#include "platform/TextInput.h"
#include "support/RecordingNotification.h"
#include "support/ShellFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace pelmora::test {

// The content database as the calculator sees it: every statement is kept with its handler and
// answered from a small table of situations and products when the test says so.
class CalcDatabase : public QueryRunner {
public:
    void setSuccessHandler(Handler handler) override { pending_ = std::move(handler); }
    void runQuery(const std::string& sql) override {
        statements.push_back(sql);
        waiting_.emplace_back(sql, std::move(pending_));
        pending_ = nullptr;
    }
    // Answers the waiting statements, and those their handlers issue, in order.
    void answer() {
        while (!waiting_.empty()) {
            auto [sql, handler] = std::move(waiting_.front());
            waiting_.pop_front();
            if (handler && !failing)
                handler(rowsFor(sql));
        }
    }
    static trelix::Value product(const char* label, int id, double kcal, double prot) {
        return trelix::Value(trelix::Object{{"label", label}, {"id", id}, {"kcal", kcal}, {"prot", prot}});
    }
    static trelix::Value rowsFor(const std::string& sql) {
        if (sql == Query::getClinicSituationCalculator())
            return trelix::Value(
                trelix::List{trelix::Value(trelix::Object{{"id", 4}, {"label", "Disfagia"}}),
                             trelix::Value(trelix::Object{{"id", 7}, {"label", "Diabetes"}})});
        if (sql == Query::getAllProductsCalculator())
            return trelix::Value(trelix::List{product("Vezomax Plena", 31, 1.5, 6),
                                              product("Vezo <i>Leve</i>", 32, 1.2, 4.5)});
        if (sql == Query::getProductsCalculator(4))
            return trelix::Value(trelix::List{product("Vezomax Plena", 31, 1.5, 6)});
        return trelix::Value();
    }

    std::vector<std::string> statements;
    // Statements then reach no handler, as a failed query does.
    bool failing = false;

private:
    Handler pending_;
    std::deque<std::pair<std::string, Handler>> waiting_;
};

struct Device {
    const char* name;
    QSize pixels;
    double dpi;
};
inline const Device kPhone{"phone", QSize(480, 800), 240.0};
inline const Device kTablet{"tablet", QSize(1280, 800), 160.0};
inline const Device kTurnedTablet{"tablet-turned", QSize(800, 1280), 160.0};

// A device's name as a test-name part (GoogleTest allows no '-').
inline std::string deviceName(const ::testing::TestParamInfo<Device>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// The application's shell on an emulated device with the calculator one tap away: lists built,
// the calculator's state fresh, the database answered by hand, alerts and mails recorded, and the
// services' clock on the fifth of March.
class CalcScreenFixture {
public:
    explicit CalcScreenFixture(const Device& device) : device_(device) {
        Collections::resetForTests();
        Collections::build();
        Calc::resetSharedState();
        services.setFixedTime(QDateTime(QDate(2026, 3, 5), QTime(10, 30)));
        services.setBackends(notes.backends());
        DatabaseHandle::shared().resetForTests();
        DatabaseHandle::shared().attach(db);
        shell = std::make_unique<ShellFixture>(services, device.pixels, device.dpi);
    }
    ~CalcScreenFixture() {
        shell.reset();
        DatabaseHandle::shared().resetForTests();
    }

    // The menu's calculator button, the slide, and the database's answers.
    CalcScreen* openCalculator() {
        QTest::mouseClick(shell->menu()->button(pelmora::Section::Calc), Qt::LeftButton);
        shell->frames(16);
        db->answer();
        screen = qobject_cast<CalcScreen*>(shell->navigator()->activeScreen());
        return screen;
    }
    // The section's menu button and the slide back up, which discards the screen.
    void backToMenu() {
        auto* menuButton = shell->navigator()->actionBar()->findChild<QWidget*>(QStringLiteral("btnMenu"));
        ASSERT_NE(menuButton, nullptr);
        QTest::mouseClick(menuButton, Qt::LeftButton);
        shell->frames(16);
        screen = nullptr;
    }

    Calc* calc() const { return screen->calc(); }
    CalcSkin* skin() const { return screen->skin(); }
    CalcStep1* step1() const { return skin()->calcStep1(); }
    CalcStep2* step2() const { return skin()->calcStep2(); }
    CalcStep3* step3() const { return skin()->calcStep3(); }
    PopCallout* callout() const { return screen->picker().callout(); }
    const CalcSharedState& s() const { return Calc::shared(); }

    static void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString() << " is disabled";
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    static void type(QWidget* input, const QString& text) {
        input->setFocus();
        QTest::keyClicks(input, text);
    }
    // Taps a row of a list by its shown label.
    static void tapRow(platform::ListView* list, const QString& label) {
        for (int i = 0; i < list->count(); ++i) {
            if (platform::ItemRenderer::labelOf(list->itemAt(i)) == label) {
                QTest::mouseClick(list->rendererAt(i), Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no row " << label.toStdString();
    }
    // Opens a picker by its button and picks the row shown as `label`.
    void pick(QWidget* button, const QString& label) {
        click(button);
        ASSERT_TRUE(callout()->isOpen()) << "no picker at " << button->objectName().toStdString();
        tapRow(callout()->list(), label);
        EXPECT_FALSE(callout()->isOpen());
    }
    void pickHarris(int row, const QString& label) {
        QTest::mouseClick(step2()->propertiesList()->rendererAt(row), Qt::LeftButton);
        ASSERT_TRUE(callout()->isOpen()) << "no picker for Harris row " << row;
        tapRow(callout()->list(), label);
    }

    // Step 1 typed and the BMI computed, its alert dropped.
    void patient(const QString& height = QStringLiteral("170"), const QString& weight = QStringLiteral("70"),
                 const QString& name = QStringLiteral("Leito 12")) {
        type(step1()->inpName(), name);
        type(step1()->lblHeight(), height);
        type(step1()->inpWeight(), weight);
        click(step1()->btnIMC());
        notes.clear();
    }
    // The pocket formula with the ideal weight at 25 kcal/kg (1613 kcal/dia for 170 cm).
    void pocketIdeal25() {
        tapRow(step1()->listWeight(), QStringLiteral("Peso Ideal"));
        pick(step2()->btnEnergyBaseFormula(), QStringLiteral("25 kcal/kg"));
        click(step2()->btnCalcNET());
    }
    void productFromAll(const QString& label = QStringLiteral("Vezomax Plena")) {
        click(step3()->formula()->tabButton(1));
        pick(step3()->btnProducts(), label);
    }

    QString labelText(const char* name) const {
        auto* label = screen->findChild<QLabel*>(QString::fromUtf8(name));
        return label ? label->text() : QStringLiteral("<no label %1>").arg(QString::fromUtf8(name));
    }
    // The last mail as a reader sees it, one line per entry.
    QStringList mailLines() const {
        if (notes.mails().empty())
            return {};
        QString text = QTextDocumentFragment::fromHtml(notes.mails().back().second).toPlainText();
        text.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::Nbsp, QLatin1Char(' '));
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = line.simplified();
        return lines;
    }

    // A picture of the whole window into build/screenshots/calc/<device>-<state>.png.
    void screenshot(const QString& state) const {
        const QString dir = QStringLiteral(PELMORA_BUILD_DIR "/screenshots/calc");
        QDir().mkpath(dir);
        // Let pending layouts and the rows' short delays settle first.
        shell->scope.loop.advance(100);
        QCoreApplication::sendPostedEvents();
        shell->stage->grab().save(dir + QLatin1Char('/') + QString::fromUtf8(device_.name) +
                                  QLatin1Char('-') + state + QStringLiteral(".png"));
    }

    std::shared_ptr<CalcDatabase> db = std::make_shared<CalcDatabase>();
    RecordingNotification notes;
    AppServices services;
    std::unique_ptr<ShellFixture> shell;
    CalcScreen* screen = nullptr;

private:
    Device device_;
};

} // namespace pelmora::test
