#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class TabBar;
class TextInput;
} // namespace platform

namespace pelmora {

class CalcPanelHost;
class PropertiesList;

// Step 1, patient data: identification, sex, weight and height, the BMI button with the BMI and
// its class, and the weight list (current or ideal weight). The tablet layout; CalcStep1Phone
// places the same controls for a phone.
class CalcStep1 : public QWidget {
    Q_OBJECT
public:
    explicit CalcStep1(CalcPanelHost* host, QWidget* parent = nullptr);

    platform::TextInput* inpName() const { return inpName_; }
    platform::TabBar* sex() const { return sex_; }
    platform::TextInput* inpWeight() const { return inpWeight_; }
    platform::TextInput* lblHeight() const { return lblHeight_; }
    QPushButton* btnIMC() const { return btnIMC_; }
    QLabel* imc() const { return imc_; }
    QLabel* imcDescription() const { return imcDescription_; }
    PropertiesList* listWeight() const { return listWeight_; }

protected:
    CalcStep1(CalcPanelHost* host, bool phone, QWidget* parent);

private:
    void showPatient();
    void showImc();

    CalcPanelHost* host_;
    platform::TextInput* inpName_;
    platform::TabBar* sex_;
    platform::TextInput* inpWeight_;
    platform::TextInput* lblHeight_;
    QPushButton* btnIMC_;
    QLabel* imc_;
    QLabel* imcDescription_;
    PropertiesList* listWeight_;
};

} // namespace pelmora
