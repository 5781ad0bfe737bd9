/*
 * Builds the energy card, where a tab chooses between the pocket formula and Harris-Benedict and
 * decides which controls are visible. The compute buttons call Calc directly, and its signals
 * bring the panel to read the rows and the result again. A tap on a Harris row arrives as an event
 * on the list, which openHarrisRow turns into a picker request to the host. That listening can be
 * switched off and on from outside, while the signal connections stay.
 */
#include "pelmora/views/calc/CalcStep2.h"

#include "pelmora/events/PelmoraEvent.h"
#include "pelmora/model/Collections.h"
#include "pelmora/views/Calc.h"
#include "pelmora/views/PropertiesList.h"
#include "pelmora/views/calc/CalcControls.h"
#include "pelmora/views/calc/CalcPanelHost.h"
#include "pelmora/views/calc/HarrisItemRenderer.h"
#include "pelmora/views/components/DropDownButton.h"
#include "pelmora/views/components/FormStyle.h"
#include "platform/PanelStates.h"
#include "platform/TabBar.h"
#include "platform/WidgetEvents.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

CalcStep2::CalcStep2(CalcPanelHost* host, QWidget* parent) : CalcStep2(host, false, parent) {}

CalcStep2::CalcStep2(CalcPanelHost* host, bool phone, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("calcStep2"));
    setAccessibleName(QStringLiteral("Passo 2: necessidade energética"));
    QVBoxLayout* layout = CalcControls::card(this, QStringLiteral("2. Necessidade energética"));

    formula_ = new platform::TabBar;
    formula_->setObjectName(QStringLiteral("formula"));
    formula_->setAccessibleName(QStringLiteral("Método de cálculo da NET"));
    // The captions are also the formula names handed to Calc, quotation marks included, so
    // rewording a tab changes that value too. The accessible name below leaves the marks out.
    formula_->setTabs({QStringLiteral("\"Fórmula de Bolso\""), QStringLiteral("Harris Benedict")});
    formula_->tabButton(0)->setAccessibleName(QStringLiteral("Fórmula de Bolso"));

    btnEnergyBaseFormula_ = CalcControls::dropDown(QStringLiteral("btnEnergyBaseFormula"),
                                                   QStringLiteral("Calorias por quilograma"));
    btnCalcNET_ = CalcControls::button(QStringLiteral("btnCalcNET"), QStringLiteral("Calcular NET"),
                                       QStringLiteral("Calcular NET pela Fórmula de Bolso"));
    propertiesList_ = new PropertiesList;
    propertiesList_->setObjectName(QStringLiteral("propertiesList"));
    propertiesList_->setAccessibleName(QStringLiteral("Dados para Harris Benedict"));
    propertiesList_->setRowHeight(phone ? 46 : 42);
    propertiesList_->setItemRenderer([](QWidget* p) { return new HarrisItemRenderer(p); });
    btnCalcHarris_ = CalcControls::button(QStringLiteral("btnCalcHarris"), QStringLiteral("Calcular NET"),
                                          QStringLiteral("Calcular NET por Harris Benedict"));
    netValue_ = CalcControls::value(QStringLiteral("NET_VALUE"), QStringLiteral("NET calculada"));
    netValue_->setStyleSheet(FormStyle::title(16));

    layout->addWidget(formula_);
    layout->addWidget(btnEnergyBaseFormula_);
    layout->addWidget(btnCalcNET_);
    layout->addWidget(propertiesList_);
    layout->addWidget(btnCalcHarris_);
    layout->addWidget(netValue_);
    layout->addStretch(1);

    Calc* calc = host_->calc();
    // The method's name is the caption of the tab in use, from the bar's creation on.
    calc->setUsedFormula(formula_->selectedText());
    // The handler uses states_, which is created only further down, so nothing in between may
    // change the tab.
    connect(formula_, &platform::TabBar::selectionChanged, this, [this, calc](int index) {
        calc->setUsedFormula(formula_->tabText(index));
        states_->setCurrentState(index == 0 ? QStringLiteral("baseFormula")
                                            : QStringLiteral("harrisFormula"));
    });
    connect(btnEnergyBaseFormula_, &QAbstractButton::clicked, this,
            [this] { host_->showPicker(CalcPanelHost::Picker::KCal, btnEnergyBaseFormula_); });
    connect(btnCalcNET_, &QPushButton::clicked, calc, &Calc::calcNET);
    connect(btnCalcHarris_, &QPushButton::clicked, calc, &Calc::calcHarris);
    connect(calc, &Calc::harrisValuesChanged, this, &CalcStep2::showHarrisRows);
    // Both signals lead to showValues, which refreshes the energy per kilogram and the result
    // together.
    connect(calc, &Calc::selectionsChanged, this, &CalcStep2::showValues);
    connect(calc, &Calc::netChanged, this, &CalcStep2::showValues);
    states_ = new platform::PanelStates(this);
    states_->addState(QStringLiteral("baseFormula"));
    states_->addState(QStringLiteral("harrisFormula"));
    // The casts give the braced list a single element type, without which the loop does not
    // compile. The formula bar and the result are tied to no state, so switching tabs leaves them
    // alone.
    for (QWidget* w : {static_cast<QWidget*>(btnEnergyBaseFormula_), static_cast<QWidget*>(btnCalcNET_)})
        states_->showOnlyIn(w, {QStringLiteral("baseFormula")});
    for (QWidget* w : {static_cast<QWidget*>(propertiesList_), static_cast<QWidget*>(btnCalcHarris_)})
        states_->showOnlyIn(w, {QStringLiteral("harrisFormula")});
    setListening(true);
    showHarrisRows();
    showValues();
}

QString CalcStep2::harrisPickerPosition() const {
    return QStringLiteral("after");
}

// The row number indexes both HARRIS_VALUES and the list on screen, so the two must keep the same
// order, as showHarrisRows sees to. With n rows, 0 to n - 1 are accepted; any other number, and
// the height row, does nothing. The position comes from a virtual method, which lets the phone
// form answer differently.
void CalcStep2::openHarrisRow(int row) {
    const QList<HarrisRow>& rows = Collections::HARRIS_VALUES();
    if (row < 0 || row >= rows.size() || rows[row].isHeight())
        return;
    host_->showHarrisValues(row, propertiesList_->rendererAt(row), harrisPickerPosition());
}

// listener_ holds the token of the one registration, and 0 stands for none. Asking for the present
// setting returns at once: a second registration would overwrite the first token, leaving that
// listener impossible to remove and opening the picker twice for one tap.
void CalcStep2::setListening(bool on) {
    if (on == isListening())
        return;
    if (!on) {
        platform::WidgetEvents::unlisten(propertiesList_, listener_);
        listener_ = 0;
        return;
    }
    listener_ = platform::WidgetEvents::listen(
        propertiesList_, PelmoraEvent::SHOW_POPUP_LIST, [this](const trelix::Event& event) {
            // An event of another type, or one whose origin is not a row's renderer, ends as a
            // null row and is ignored.
            const auto* request = dynamic_cast<const PelmoraEvent*>(&event);
            if (const auto* row =
                    request ? qobject_cast<platform::ItemRenderer*>(request->origin()) : nullptr)
                openHarrisRow(row->itemIndex());
        });
}

bool CalcStep2::isListening() const {
    return listener_ != 0;
}

QString CalcStep2::currentState() const {
    return states_->currentState();
}

void CalcStep2::showHarrisRows() {
    QVariantList rows;
    for (const HarrisRow& row : Collections::HARRIS_VALUES())
        rows << QVariantMap{{QStringLiteral("label"), row.label},
                            {QStringLiteral("display"), row.displayText()},
                            {QStringLiteral("unit"), row.unitText()},
                            {QStringLiteral("height"), row.isHeight()}};
    // Rows are updated in place, so a row keeps its focus and look across a pick or a height edit.
    if (propertiesList_->count() != rows.size()) {
        // The first call finds the list still empty and loads it whole, as does any later change
        // in the number of rows.
        propertiesList_->setData(rows);
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        // The comparison covers all four entries of the row, so a pick that alters one row's
        // display text updates that row and leaves the others untouched.
        if (propertiesList_->itemAt(i) != rows[i])
            propertiesList_->updateRow(i, rows[i]);
    }
}

// Without a result the text is wholly empty, with no "NET: " left standing alone.
void CalcStep2::showValues() {
    const CalcSharedState& s = Calc::shared();
    btnEnergyBaseFormula_->setLabel(s.selectedKCal.label());
    CalcControls::showValue(
        netValue_, s.NET_VALUE.isEmpty() ? QString() : QStringLiteral("NET: ") + s.NET_VALUE, s.NET_VALUE);
}

} // namespace pelmora
