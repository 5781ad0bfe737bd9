/*
 * Connects the calculator's logic in calc_ with its layout, the action bar and the pop-up picker.
 * State changes run one way: a button asks Calc for a state, stateNameChanged reaches onStateName,
 * and that updates the screen, the layout and the bar. Requests for a picker go through showPicker
 * or showHarrisValues to offer(), which passes the picked row to its handler. calc_ must be
 * initialised before a layout is built, and each new layout has to be bound, given the state and
 * told whether to listen.
 */
#include "pelmora/views/calc/CalcScreen.h"

#include "pelmora/control/GuardedQuery.h"
#include "pelmora/model/Collections.h"
#include "pelmora/model/Query.h"
#include "pelmora/model/SectionNames.h"
#include "pelmora/util/Color.h"
#include "pelmora/util/Images.h"
#include "pelmora/views/Calc.h"
#include "pelmora/views/calc/CalcPhoneSkin.h"
#include "pelmora/views/calc/CalcStep2.h"
#include "pelmora/views/calc/CalcTabletSkin.h"
#include "pelmora/views/calc/Info.h"
#include "pelmora/views/popups/PickerItems.h"
#include "pelmora/views/popups/PopCallout.h"
#include "pelmora/views/popups/ScreenPicker.h"
#include "platform/ApplicationLifecycle.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QToolButton>
#include <functional>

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

} // namespace

CalcScreen::CalcScreen(const AppServices& services, QWidget* parent)
    : SectionScreen(SectionNames::title(Section::Calc), parent), calc_(new Calc(services, this)),
      skin_(nullptr) {
    setObjectName(QStringLiteral("CalcScreen"));
    addState(QStringLiteral("normal"));
    addState(QStringLiteral("disabled"));
    addState(QStringLiteral("calcState"));
    // Both result states share the group "result", which onStateName tests to show or hide the
    // back button.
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
    // The layout's constructor calls back into calc() for the result hand-off, so calc_ has to be
    // ready here. The state signal is connected afterwards because onStateName uses skin_.
    skin_ = installSkin<CalcSkin, CalcPhoneSkin, CalcTabletSkin>(this, this);
    connect(calc_, &Calc::stateNameChanged, this, &CalcScreen::onStateName);
    skin_->bind(calc_);
    // The signal reports changes from now on, so the state that init() left is applied by hand.
    // The layout already has it from bind(), and setting the same name again moves no focus.
    onStateName(calc_->currentState());

    connect(this, &platform::Screen::viewActivate, this, &CalcScreen::updateListening);
    connect(this, &platform::Screen::viewDeactivate, this, &CalcScreen::updateListening);
    // Without a lifecycle object foreground_ keeps its initial true, and listening depends on the
    // screen's own activity alone.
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

// Binding shows the current state, which also makes the result panels that state needs. The new
// step 2 has not been told whether to listen, hence the last call. An information panel open at
// this moment is a child of the old layout and goes with it.
void CalcScreen::followFormFactor() {
    // The inputs live in the calculator's shared state and the step in view in its logic: the new
    // layout is built from them.
    skin_ = replaceSkin<CalcSkin, CalcPhoneSkin, CalcTabletSkin>(this, this);
    skin_->bind(calc_);
    onStateName(calc_->currentState());
    updateListening();
}

Info* CalcScreen::info() const {
    return skin_ ? skin_->info() : nullptr;
}

void CalcScreen::onStateName(const QString& name) {
    // isInStateGroup is given no state name, so the screen's state is set before the back button's
    // visibility is worked out from it.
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
    // Leads from either result state straight to the inputs; the layout and the back button follow
    // through stateNameChanged.
    calc_->setState(QStringLiteral("calcState"));
}

// ---- Pickers ----

template <class Rows, class Choose>
void CalcScreen::offer(QWidget* anchor, const Rows& rows, const QString& position, Choose choose) {
    ScreenPicker::Options options;
    options.modal = true;
    // An empty position is replaced by the side the callout has now, so the picker opens where it
    // last did.
    options.horizontalPosition = position.isEmpty() ? picker().callout()->horizontalPosition() : position;
    // The rows go with the opening: the pick is looked up among the rows that were offered.
    picker().open(
        anchor, PickerItems::itemsOf(rows),
        [self = QPointer<CalcScreen>(this), rows, choose](const QVariant& item) {
            // self is null once the screen is gone, and row is null when no offered row fits the
            // item. choose holds raw pointers to the screen or to calc_, so it must not run before
            // self is checked.
            if (const auto* row = PickerItems::rowOf(rows, item); self && row)
                choose(*row);
        },
        options);
}

void CalcScreen::showPicker(Picker which, QWidget* anchor) {
    const QString roomy = QStringLiteral("auto");
    const QString lastSide;
    const CalcSharedState& shared = Calc::shared();
    // Each case pairs a list with the handler for its kind of row. A list that has not been loaded
    // yet is offered as an empty one through value_or. The lists from the shared state are copied,
    // so a later reload does not alter what an open picker looks its pick up in.
    switch (which) {
    case Picker::KCal:
        return offer(anchor, Collections::VCT(), roomy, std::bind_front(&Calc::onSelectedKCal, calc_));
    case Picker::ClinicSituations:
        return offer(anchor, shared.clinicSituations.value_or(DatabaseRows{}), roomy,
                     std::bind_front(&CalcScreen::onSelectedClinicSituationRow, this));
    case Picker::ClinicSituationProducts:
        // Until a situation is picked in this visit there is nothing to offer under "Selecione...".
        return offer(anchor,
                     situationPicked_ ? shared.clinicSituationProducts.value_or(DatabaseRows{})
                                      : DatabaseRows{},
                     roomy, std::bind_front(&Calc::onSelectedClinicSituationProduct, calc_));
    case Picker::Products:
        return offer(anchor, shared.allProducts.value_or(DatabaseRows{}), roomy,
                     std::bind_front(&Calc::onSelectedProduct, calc_));
    case Picker::Times:
        return offer(anchor, Collections::TIME(), lastSide, std::bind_front(&Calc::onSelectedTime, calc_));
    case Picker::InfusionTimes:
        return offer(anchor, Collections::INFUSION_TIME(), lastSide,
                     std::bind_front(&Calc::onSelectedInfusionTime, calc_));
    case Picker::InfusionCounts:
        return offer(anchor, Collections::INFUSION_COUNT(), lastSide,
                     std::bind_front(&Calc::onSelectedInfusionCount, calc_));
    // These rows go to onSelectedTime2, while Picker::Times goes to onSelectedTime; swapping the
    // two handlers would store the pick through the wrong one.
    case Picker::InfusionTimesEach:
        return offer(anchor, Collections::INFUSION_TIME_EACH(), lastSide,
                     std::bind_front(&Calc::onSelectedTime2, calc_));
    }
}

void CalcScreen::showHarrisValues(int row, QWidget* anchor, const QString& position) {
    const QList<HarrisRow>& rows = Collections::HARRIS_VALUES();
    // An index outside 0 to size - 1 or a height row opens no picker. The range is tested first
    // because rows[row] may be read only within it.
    if (row < 0 || row >= rows.size() || rows[row].isHeight())
        return;
    // Binding the index in front makes the handler receive the row's index followed by the picked
    // value.
    offer(anchor, rows[row].value, position, std::bind_front(&Calc::onSelectedHarrisValue, calc_, row));
}

// The flag belongs to this screen, while the product list sits in the calculator's shared state;
// once the flag is set, showPicker offers what that list holds. A row whose id is not a number is
// still stored and sets the flag, but no products are asked for.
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

// ---- Step 3 lists ----

void CalcScreen::loadStep3Lists() {
    if (!Calc::needsStep3Lists())
        return;
    // One after the other: the products are asked for from the situations' handler. A failed query
    // leaves its list missing, so the next visit asks again; nothing is shown meanwhile.
    GuardedQuery::run(this, Query::getClinicSituationCalculator(),
                      [self = QPointer<CalcScreen>(this)](const trelix::Value& rows) {
                          // The answer can arrive after the screen is gone; then nothing is stored
                          // and the second query is not sent.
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
    // One information panel at a time: a second press of the button while it is open changes
    // nothing.
    if (info())
        return;
    // The picker is anchored to a control of the page that the information is about to cover.
    picker().close();
    auto* panel = new Info;
    connect(panel, &Info::closeRequested, this, &CalcScreen::closeInfo);
    skin_->showInfo(panel);
    panel->btnClose()->setFocus(Qt::OtherFocusReason);
}

void CalcScreen::closeInfo() {
    if (!info())
        return;
    // The layout returns to the page of its latest state without moving the focus, which then goes
    // back to the button that opened the panel.
    skin_->closeInfo();
    btnInfo_->setFocus(Qt::OtherFocusReason);
}

} // namespace pelmora
