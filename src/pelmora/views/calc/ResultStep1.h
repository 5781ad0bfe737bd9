#pragma once

#include <QWidget>

class QLabel;

namespace pelmora {

class CalcPanelHost;

// Result panel 1: the method, the energy, the product, the daily volume, the protein offer and
// the water sentence (its number in bold). The tablet layout, in two columns across the page;
// ResultStep1Phone for phones, in one.
class ResultStep1 : public QWidget {
    Q_OBJECT
public:
    explicit ResultStep1(CalcPanelHost* host, QWidget* parent = nullptr);

    QLabel* usedFormula() const { return usedFormula_; }
    QLabel* netValue() const { return netValue_; }
    QLabel* product() const { return product_; }
    QLabel* volume() const { return volume_; }
    QLabel* proteins() const { return proteins_; }
    QLabel* water() const { return water_; }

protected:
    ResultStep1(CalcPanelHost* host, bool phone, QWidget* parent);

private:
    void showValues();

    CalcPanelHost* host_;
    QLabel* usedFormula_;
    QLabel* netValue_;
    QLabel* product_;
    QLabel* volume_;
    QLabel* proteins_;
    QLabel* water_;
};

} // namespace pelmora
