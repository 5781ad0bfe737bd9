#include "pelmora/views/calc/CalcScreen.h"

#include "pelmora/control/GuardedQuery.h"
#include "pelmora/model/Collections.h"
#include "pelmora/model/Query.h"
#include "pelmora/util/Color.h"
#include "pelmora/util/Images.h"
#include "pelmora/views/Calc.h"
#include "pelmora/views/SectionFactory.h"
#include "pelmora/views/calc/CalcPhoneSkin.h"
#include "pelmora/views/calc/CalcStep2.h"
#include "pelmora/views/calc/CalcTabletSkin.h"
#include "pelmora/views/calc/Info.h"
#include "pelmora/views/popups/PopCallout.h"
#include "pelmora/views/popups/ScreenPicker.h"
#include "platform/ApplicationLifecycle.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QToolButton>

namespace pelmora {

namespace {

QToolButton* barButton(const QString& name, const QString& spoken, const QString& picture) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setAccessibleName(spoken);
    button->setToolTip(spoken);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    const QPixmap icon = Images::get(picture);
    button->setIcon(QIcon(icon));
    button->setIconSize(icon.size());
    return button;
}

// Database rows as picker items: the row's label, and its place in the list it came from.
QVariantList itemsOf(const DatabaseRows& rows) {
    QVariantList items;
    for (std::size_t i = 0; i < rows.size(); ++i)
        items << QVariant(
            QVariantMap{{QStringLiteral("label"), QString::fromStdString(rows[i].get("label").toText())},
                        {QStringLiteral("index"), QVariant(static_cast<int>(i))}});
    return items;
}

// The row a picker item stands for, among the rows the picker was opened with (a list loaded
// while the picker was open cannot shift the pick onto another row).
const trelix::Object* rowOf(const DatabaseRows& rows, const QVariant& item) {
    bool ok = false;
    const int index = item.toMap().value(QStringLiteral("index")).toInt(&ok);
    if (!ok || index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

} // namespace

CalcScreen::CalcScreen(QWidget* parent)
    : SectionScreen(SectionFactory::title(SectionFactory::Section::Calc), parent), calc_(new Calc(this)),
      skin_(nullptr) {
    setObjectName(QStringLiteral("CalcScreen"));
    addState(QStringLiteral("normal"));
    addState(QStringLiteral("disabled"));
    addState(QStringLiteral("calcState"));
    addState(QStringLiteral("resultState1"), {QStringLiteral("result")});
    addState(QStringLiteral("resultState2"), {QStringLiteral("result")});
    setCurrentState(QStringLiteral("calcState"));
    setTitleColor(Color::of(Color::LIGHT_BLUE));

    // The information button comes before the menu button; the back button leads the navigation
    // area and is shown on the results only.
    btnInfo_ = barButton(QStringLiteral("btnInfo"), QStringLiteral("Informações e referências"),
                         QStringLiteral("InfoIcon"));
    addActionButton(btnInfo_);
    auto* navigation = new QWidget;
    navigation->setObjectName(QStringLiteral("calcNavigation"));
    auto* navigationRow = new QHBoxLayout(navigation);
    navigationRow->setContentsMargins(0, 0, 0, 0);
    btnBack_ = barButton(QStringLiteral("btnBack"), QStringLiteral("Voltar"), QStringLiteral("BackIcon"));
    navigationRow->addWidget(btnBack_);
    setNavigationContent(navigation);
    connect(btnInfo_, &QToolButton::clicked, this, &CalcScreen::showInfo);
    connect(btnBack_, &QToolButton::clicked, this, &CalcScreen::goBack);

    // A visit starts with step 1 as the only active step; the layout then shows that state.
    calc_->init();
    skin_ = installSkin<CalcSkin, CalcPhoneSkin, CalcTabletSkin>(this);
    connect(calc_, &Calc::stateNameChanged, this, &CalcScreen::onStateName);
    skin_->build();
    onStateName(calc_->currentState());

    connect(this, &platform::Screen::viewActivate, this, &CalcScreen::updateListening);
    connect(this, &platform::Screen::viewDeactivate, this, &CalcScreen::updateListening);
    if (auto* lifecycle = platform::ApplicationLifecycle::instance()) {
        connect(lifecycle, &platform::ApplicationLifecycle::activate, this, [this] {
            foreground_ = true;
            updateListening();
        });
        connect(lifecycle, &platform::ApplicationLifecycle::deactivate, this, [this] {
            foreground_ = false;
            updateListening();
        });
    }
}

CalcScreen::~CalcScreen() = default;

void CalcScreen::followFormFactor() {
    // The inputs live in the calculator's shared state and the step in view in its logic: the new
    // layout is built from them.
    skin_ = replaceSkin<CalcSkin, CalcPhoneSkin, CalcTabletSkin>(this);
    skin_->build();
    onStateName(calc_->currentState());
    updateListening();
}

Info* CalcScreen::info() const {
    return skin_ ? skin_->info() : nullptr;
}

void CalcScreen::onStateName(const QString& name) {
    setCurrentState(name);
    skin_->setState(name);
    btnBack_->setVisible(isInStateGroup(QStringLiteral("result")));
    setActionBarLook(calc_->actionBarBackground());
}

void CalcScreen::updateListening() {
    // Before the navigator shows the screen it counts as active, so a bare screen (tests) hears.
    const bool active = isActive() || !navigator();
    skin_->calcStep2()->setListening(foreground_ && active);
}

void CalcScreen::goBack() {
    calc_->setState(QStringLiteral("calcState"));
}

// ---- Pickers ----

void CalcScreen::openPicker(QWidget* anchor, const QVariantList& items, Pick pick, const QString& position) {
    ScreenPicker::Options options;
    options.modal = true;
    options.horizontalPosition = position.isEmpty() ? picker().callout()->horizontalPosition() : position;
    picker().open(anchor, items, std::move(pick), options);
}

void CalcScreen::showKCal(QWidget* anchor) {
    openPicker(
        anchor, toVariantList(Collections::VCT()),
        [calc = QPointer<Calc>(calc_)](const QVariant& item) {
            if (calc)
                calc->onSelectedKCal(OptionRow::fromMap(item.toMap()));
        },
        QStringLiteral("auto"));
}

void CalcScreen::showHarrisValues(int row, QWidget* anchor, const QString& position) {
    const QList<HarrisRow>& rows = Collections::HARRIS_VALUES();
    if (row < 0 || row >= rows.size() || rows[row].isHeight())
        return;
    openPicker(
        anchor, toVariantList(rows[row].value),
        [calc = QPointer<Calc>(calc_), row](const QVariant& item) {
            if (calc)
                calc->onSelectedHarrisValue(row, OptionRow::fromMap(item.toMap()));
        },
        position);
}

void CalcScreen::showClinicSituations(QWidget* anchor) {
    const DatabaseRows rows = Calc::shared().clinicSituations.value_or(DatabaseRows{});
    openPicker(
        anchor, itemsOf(rows),
        [self = QPointer<CalcScreen>(this), rows](const QVariant& item) {
            if (const trelix::Object* row = rowOf(rows, item); self && row)
                self->onSelectedClinicSituationRow(*row);
        },
        QStringLiteral("auto"));
}

void CalcScreen::onSelectedClinicSituationRow(const trelix::Object& row) {
    calc_->onSelectedClinicSituation(row);
    situationPicked_ = true;
    const trelix::Value& id = row.get("id");
    if (!id.isNumber())
        return;
    GuardedQuery::run(
        this, Query::getProductsCalculator(static_cast<std::int32_t>(id.toInt())),
        [calc = calc_](const trelix::Value& products) { calc->onLoadedClinicSituationProducts(products); });
}

void CalcScreen::showClinicSituationProducts(QWidget* anchor) {
    // Until a situation is picked in this visit there is nothing to offer under "Selecione...".
    const DatabaseRows rows =
        situationPicked_ ? Calc::shared().clinicSituationProducts.value_or(DatabaseRows{}) : DatabaseRows{};
    openPicker(
        anchor, itemsOf(rows),
        [calc = QPointer<Calc>(calc_), rows](const QVariant& item) {
            if (const trelix::Object* row = rowOf(rows, item); calc && row)
                calc->onSelectedClinicSituationProduct(*row);
        },
        QStringLiteral("auto"));
}

void CalcScreen::showProducts(QWidget* anchor) {
    const DatabaseRows rows = Calc::shared().allProducts.value_or(DatabaseRows{});
    openPicker(
        anchor, itemsOf(rows),
        [calc = QPointer<Calc>(calc_), rows](const QVariant& item) {
            if (const trelix::Object* row = rowOf(rows, item); calc && row)
                calc->onSelectedProduct(*row);
        },
        QStringLiteral("auto"));
}

// The infusion panel's pickers open as they are: modal, on the side last used.
void CalcScreen::showTimes(QWidget* anchor) {
    openPicker(anchor, toVariantList(Collections::TIME()),
               [calc = QPointer<Calc>(calc_)](const QVariant& item) {
                   if (calc)
                       calc->onSelectedTime(OptionRow::fromMap(item.toMap()));
               },
               {});
}

void CalcScreen::showInfusionTimes(QWidget* anchor) {
    openPicker(anchor, toVariantList(Collections::INFUSION_TIME()),
               [calc = QPointer<Calc>(calc_)](const QVariant& item) {
                   if (calc)
                       calc->onSelectedInfusionTime(OptionRow::fromMap(item.toMap()));
               },
               {});
}

void CalcScreen::showInfusionCounts(QWidget* anchor) {
    openPicker(anchor, toVariantList(Collections::INFUSION_COUNT()),
               [calc = QPointer<Calc>(calc_)](const QVariant& item) {
                   if (calc)
                       calc->onSelectedInfusionCount(OptionRow::fromMap(item.toMap()));
               },
               {});
}

void CalcScreen::showInfusionTimesEach(QWidget* anchor) {
    openPicker(anchor, toVariantList(Collections::INFUSION_TIME_EACH()),
               [calc = QPointer<Calc>(calc_)](const QVariant& item) {
                   if (calc)
                       calc->onSelectedTime2(OptionRow::fromMap(item.toMap()));
               },
               {});
}

// ---- Step 3 lists ----

void CalcScreen::loadStep3Lists() {
    if (!Calc::needsStep3Lists())
        return;
    // One after the other: the products are asked for from the situations' handler. A failed query
    // leaves its list missing, so the next visit asks again; nothing is shown meanwhile.
    GuardedQuery::run(this, Query::getClinicSituationCalculator(),
                      [self = QPointer<CalcScreen>(this)](const trelix::Value& rows) {
                          if (!self)
                              return;
                          self->calc_->onLoadedClinicSituations(rows);
                          GuardedQuery::run(self, Query::getAllProductsCalculator(),
                                            [calc = self->calc_](const trelix::Value& products) {
                                                calc->onLoadedAllProducts(products);
                                            });
                      });
}

// ---- Information panel ----

void CalcScreen::showInfo() {
    if (info())
        return;
    picker().close();
    auto* panel = new Info;
    connect(panel, &Info::closeRequested, this, &CalcScreen::closeInfo);
    skin_->showInfo(panel);
    panel->btnClose()->setFocus(Qt::OtherFocusReason);
}

void CalcScreen::closeInfo() {
    if (!info())
        return;
    skin_->closeInfo();
    btnInfo_->setFocus(Qt::OtherFocusReason);
}

} // namespace pelmora
