/*
 * Shows the main results as six labels filled from the state returned by Calc::shared(). One
 * protected constructor builds both arrangements, a single column for phones and two columns for
 * tablets. Four Calc signals lead to the same showValues(), which rewrites all the labels, so it
 * doesn't matter which signal arrives or in what order.
 */
#include "pelmora/views/calc/ResultStep1.h"

#include "pelmora/views/Calc.h"
#include "pelmora/views/calc/CalcControls.h"
#include "pelmora/views/calc/CalcPanelHost.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pelmora {

ResultStep1::ResultStep1(CalcPanelHost* host, QWidget* parent) : ResultStep1(host, false, parent) {}

// The host must be valid and already have its Calc, since the constructor connects to it and fills
// the labels before returning.
ResultStep1::ResultStep1(CalcPanelHost* host, bool phone, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("resultStep1"));
    setAccessibleName(QStringLiteral("Resultado"));
    QVBoxLayout* layout = CalcControls::card(this, QStringLiteral("Resultado"));
    layout->setSpacing(phone ? 6 : 10);
    usedFormula_ = CalcControls::value(QStringLiteral("USED_FORMULA"));
    netValue_ = CalcControls::value(QStringLiteral("resultNetValue"));
    product_ = CalcControls::value(QStringLiteral("finalProduct"));
    volume_ = CalcControls::value(QStringLiteral("VolumeInfusionPerDayLabel"));
    proteins_ = CalcControls::value(QStringLiteral("QuantityProteins"));
    // The one rich text of the results: the water sentence, made of fixed words and a number.
    water_ = CalcControls::value(QStringLiteral("QuantityWaterLabel"));
    water_->setTextFormat(Qt::RichText);
    if (phone) {
        for (QLabel* label : {usedFormula_, netValue_, product_, volume_, proteins_, water_})
            layout->addWidget(label);
    } else {
        // The tablet's card spans the page: what was computed on the left, what to offer on the right.
        auto* columns = new QGridLayout;
        columns->setContentsMargins(0, 0, 0, 0);
        columns->setHorizontalSpacing(28);
        columns->setVerticalSpacing(10);
        QLabel* const order[] = {usedFormula_, netValue_, product_, volume_, proteins_, water_};
        // Fills the grid column by column: i % 3 is the row and i / 3 the column. The product (i =
        // 2) lands in row 2 of the left column, the volume (i = 3) in row 0 of the right one.
        for (int i = 0; i < 6; ++i)
            columns->addWidget(order[i], i % 3, i / 3, Qt::AlignTop);
        columns->setColumnStretch(0, 1);
        columns->setColumnStretch(1, 1);
        layout->addLayout(columns);
    }
    layout->addStretch(1);

    Calc* calc = host_->calc();
    // The braces deduce a single element type, so a signal added here must have the same signature
    // as the others.
    for (auto signal :
         {&Calc::resultsChanged, &Calc::usedFormulaChanged, &Calc::netChanged, &Calc::selectionsChanged})
        connect(calc, signal, this, &ResultStep1::showValues);
    // The signals report later changes; this call shows what the state already holds.
    showValues();
}

void ResultStep1::showValues() {
    const CalcSharedState& s = Calc::shared();
    usedFormula_->setText(QStringLiteral("Método de cálculo: ") + s.USED_FORMULA);
    netValue_->setText(QStringLiteral("NET calculada: ") + s.NET_VALUE);
    product_->setText(QStringLiteral("Produto: ") + s.finalProduct.label());
    volume_->setText(QStringLiteral("Volume a ser ofertado: ") + s.VolumeInfusionPerDayLabel);
    proteins_->setText(QStringLiteral("Oferta proteica: ") + s.QuantityProteins);
    water_->setText(s.QuantityWaterLabel);
    // The water line has no fixed caption, so it is hidden when empty; the other five keep their
    // captions even without a value.
    water_->setVisible(!s.QuantityWaterLabel.isEmpty());
    // Screen readers get the sentence without its bold tags. No other markup is stripped, so a new
    // tag in the sentence would need handling here too.
    water_->setAccessibleName(
        water_->text().isEmpty()
            ? QString()
            : water_->text().remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>")));
}

} // namespace pelmora
