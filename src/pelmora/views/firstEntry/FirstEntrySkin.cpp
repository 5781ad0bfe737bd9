#include "pelmora/views/firstEntry/FirstEntrySkin.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/FirstEntry.h"
#include "pelmora/views/components/BusyIndicator.h"
#include "pelmora/views/components/DropDownButton.h"
#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/PageScroller.h"
#include "platform/TextInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pelmora {

namespace {
// A text field named as its caption reads, with an example as its prompt.
platform::TextInput* field(const QString& name, const QString& caption, const QString& example,
                           QWidget* parent) {
    auto* edit = new platform::TextInput(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(example);
    edit->setAccessibleName(caption);
    // As tall and as square as the drop-down fields beside them, so the rows line up.
    edit->setFixedHeight(DropDownButton::fixedHeight);
    edit->setStyleSheet(FormStyle::textField(16));
    // Colours through the palette: a style sheet colour would also fade the prompt to half.
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::PlaceholderText, Color::of(Color::PROMPT_GREY));
    edit->setPalette(colours);
    return edit;
}
} // namespace

FirstEntrySkin::FirstEntrySkin(QWidget* parent)
    : QWidget(parent), fill_(new QWidget(this)), background_(new QWidget(this)),
      scroller_(new PageScroller(this)), fields_(new QWidget),
      inpName_(
          field(QStringLiteral("inpName"), QStringLiteral("Nome"), QStringLiteral("Nome completo"), fields_)),
      inpEmail_(field(QStringLiteral("inpEmail"), QStringLiteral("E-mail"),
                      QStringLiteral("nome@exemplo.com.br"), fields_)),
      inpProfession_(field(QStringLiteral("inpProfession"), QStringLiteral("Profissão"),
                           QStringLiteral("Ex.: nutricionista"), fields_)),
      inpRegistration_(field(QStringLiteral("inpRegistration"), QStringLiteral("Número do registro"),
                             QStringLiteral("Ex.: 12345"), fields_)),
      dropDownStates_(new DropDownButton(fields_)), dropDownRegistrationTypes_(new DropDownButton(fields_)) {
    fill_->setObjectName(QStringLiteral("fill"));
    fill_->setAttribute(Qt::WA_StyledBackground);
    fill_->setStyleSheet(FormStyle::panel(QStringLiteral("fill"), Color::FILL_GREY, 0));
    background_->setObjectName(QStringLiteral("background"));
    inpEmail_->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    dropDownStates_->setObjectName(QStringLiteral("dropDownStates"));
    dropDownRegistrationTypes_->setObjectName(QStringLiteral("dropDownRegistrationTypes"));
    dropDownStates_->setAccessibleName(QStringLiteral("Estado"));
    dropDownStates_->setToolTip(QStringLiteral("Estado"));
    dropDownRegistrationTypes_->setAccessibleName(QStringLiteral("Tipo de registro"));
    dropDownRegistrationTypes_->setToolTip(QStringLiteral("Tipo de registro"));

    // Each field under its caption, which stays when the field is filled, in the order the screen
    // reads: name, e-mail, profession, registration type and number side by side, state.
    auto* column = new QVBoxLayout(fields_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(captioned(QStringLiteral("lblName"), QStringLiteral("Nome"), inpName_));
    column->addWidget(captioned(QStringLiteral("lblEmail"), QStringLiteral("E-mail"), inpEmail_));
    column->addWidget(
        captioned(QStringLiteral("lblProfession"), QStringLiteral("Profissão"), inpProfession_));
    auto* registration = new QHBoxLayout;
    registration->setSpacing(12);
    registration->addWidget(captioned(QStringLiteral("lblRegistrationType"),
                                      QStringLiteral("Tipo de registro"), dropDownRegistrationTypes_),
                            2);
    registration->addWidget(
        captioned(QStringLiteral("lblRegistration"), QStringLiteral("Número do registro"), inpRegistration_),
        3);
    column->addLayout(registration);
    column->addWidget(captioned(QStringLiteral("lblState"), QStringLiteral("Estado"), dropDownStates_));
}

QWidget* FirstEntrySkin::captioned(const QString& name, const QString& caption, QWidget* field) {
    auto* box = new QWidget(fields_);
    auto* label = new QLabel(caption, box);
    label->setObjectName(name);
    label->setBuddy(field);
    label->setStyleSheet(
        QStringLiteral("color: %1; font-size: 14px; font-weight: bold; background: transparent;")
            .arg(Color::css(Color::TEXT_ON_LIGHT_BLUE)));
    auto* stack = new QVBoxLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    stack->addWidget(label);
    stack->addWidget(field);
    return box;
}

QList<QWidget*> FirstEntrySkin::focusOrder() const {
    return {inpName_,         inpEmail_,      inpProfession_, dropDownRegistrationTypes_,
            inpRegistration_, dropDownStates_};
}

QWidget* FirstEntrySkin::fieldOf(FirstEntry::Field field) const {
    switch (field) {
    case FirstEntry::Field::Name:
        return inpName_;
    case FirstEntry::Field::Email:
        return inpEmail_;
    case FirstEntry::Field::Profession:
        return inpProfession_;
    case FirstEntry::Field::RegistrationType:
        return dropDownRegistrationTypes_;
    case FirstEntry::Field::Registration:
        return inpRegistration_;
    case FirstEntry::Field::State:
        return dropDownStates_;
    case FirstEntry::Field::None:
        break;
    }
    return nullptr;
}

QList<QWidget*> FirstEntrySkin::buttonOrder() const {
    return {btnSend_, btnSkip_};
}

void FirstEntrySkin::setButtons(QAbstractButton* send, QAbstractButton* skip) {
    btnSend_ = send;
    btnSkip_ = skip;
    btnSend_->setObjectName(QStringLiteral("btnSend"));
    btnSend_->setAccessibleName(QStringLiteral("Enviar cadastro"));
    btnSkip_->setObjectName(QStringLiteral("btnSkip"));
    btnSkip_->setAccessibleName(QStringLiteral("Pular cadastro"));
    // Tab follows the screen: the fields from top to bottom, then the buttons in the layout's order.
    QList<QWidget*> order = focusOrder();
    order << buttonOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The busy layer is made last so that it lies over the whole form.
    busyIndicator_ = new BusyIndicator(this);
    busyIndicator_->setCancelable(true);
    busyIndicator_->hide();
}

void FirstEntrySkin::bind(FirstEntry* form) {
    connect(inpName_, &platform::TextInput::edited, form, &FirstEntry::setUserName);
    connect(inpEmail_, &platform::TextInput::edited, form, &FirstEntry::setUserEmail);
    connect(inpProfession_, &platform::TextInput::edited, form, &FirstEntry::setUserProfession);
    connect(inpRegistration_, &platform::TextInput::edited, form, &FirstEntry::setUserRegistration);
    connect(form, &FirstEntry::valuesChanged, this, [this, form] { showValues(form); });
    connect(busyIndicator_, &BusyIndicator::cancelRequested, form, &FirstEntry::cancel);
    // After a refusal the keyboard waits in the field at fault, once the alert is closed.
    connect(form, &FirstEntry::refused, this, [this](FirstEntry::Field field) {
        if (QWidget* at = fieldOf(field))
            at->setFocus(Qt::OtherFocusReason);
    });
    connect(form, &FirstEntry::busyChanged, this, [this](bool busy) {
        // The form under the layer takes no focus while it waits; its values stay as they are.
        scroller_->setEnabled(!busy);
        const bool focusWasOnLayer = busyIndicator_->isAncestorOf(QApplication::focusWidget());
        busyIndicator_->setVisible(busy);
        if (busy)
            busyIndicator_->raise();
        else if (focusWasOnLayer && btnSend_)
            btnSend_->setFocus(Qt::OtherFocusReason);
    });
    showValues(form);
}

void FirstEntrySkin::showValues(FirstEntry* form) {
    const std::pair<platform::TextInput*, QString> texts[] = {{inpName_, form->userName()},
                                                              {inpEmail_, form->userEmail()},
                                                              {inpProfession_, form->userProfession()},
                                                              {inpRegistration_, form->userRegistration()}};
    for (const auto& [edit, value] : texts)
        if (edit->text() != value)
            edit->setText(value);
    dropDownStates_->setLabel(form->selectedState());
    dropDownRegistrationTypes_->setLabel(form->selectedRegistrationType());
}

void FirstEntrySkin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QWidget* const layers[] = {fill_, background_, scroller_, busyIndicator_};
    for (QWidget* layer : layers)
        if (layer)
            layer->setGeometry(rect());
    background_->lower();
    fill_->lower();
}

} // namespace pelmora
