/*
 * Builds the parts shared by the registration layouts and ties them to a FirstEntry form. The
 * constructor makes the layers, the captioned fields, the buttons and the busy layer; a subclass
 * then places formFields() and the two buttons, and bind() has to come after that. From there
 * edits and clicks go to the form, while its signals bring back changed values, refusals and the
 * busy state. The entered values are kept in the form, so a replacement layout can be bound to it
 * and show them again.
 */
#include "pelmora/views/firstEntry/FirstEntrySkin.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/FirstEntry.h"
#include "pelmora/views/components/BusyIndicator.h"
#include "pelmora/views/components/ComponentPictures.h"
#include "pelmora/views/components/DropDownButton.h"
#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/ImageButton.h"
#include "pelmora/views/components/PageScroller.h"
#include "platform/TextInput.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

namespace {
// A text field named as its caption reads, with an example as its prompt.
platform::TextInput* field(const QString& name, const QString& caption, const QString& example,
                           QWidget* parent) {
    auto* edit = new platform::TextInput(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(example);
    // The prompt gives way to typed text, so the caption is set as the accessible name and still
    // identifies a filled field.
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

// The button is made without a parent; the layout that places it later takes it over.
QPushButton* textButton(const QString& text, bool primary) {
    auto* b = new QPushButton(text);
    b->setMinimumHeight(48);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(primary ? FormStyle::primaryButton(18)
                             : FormStyle::linkButton(Color::TEXT_ON_LIGHT_BLUE, 16));
    return b;
}

// The name is a stem: "FirstEntrySend" loads the pictures "FirstEntrySendUp" and
// "FirstEntrySendDown". Both are requested at the button's fixed size, 200 by 44.
ImageButton* pictureButton(const QString& name, const QString& text) {
    auto* b = new ImageButton;
    const QSize size(200, 44);
    b->setUpImage(ComponentPictures::pixmap(name + QStringLiteral("Up"), size));
    b->setDownImage(ComponentPictures::pixmap(name + QStringLiteral("Down"), size));
    b->setFixedSize(size);
    b->setText(text);
    return b;
}
} // namespace

// Initialisers run in the order the header declares the members, so fields_ must stay declared
// before the inputs and drop-downs that take it as parent. fields_ itself has no parent until a
// subclass places it.
FirstEntrySkin::FirstEntrySkin(bool phone, QWidget* parent)
    : QWidget(parent), phone_(phone), fill_(new QWidget(this)), background_(new QWidget(this)),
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
    // The name given to panel is the object name set above; change the two together.
    fill_->setStyleSheet(FormStyle::panel(QStringLiteral("fill"), Color::FILL_GREY, 0));
    background_->setObjectName(QStringLiteral("background"));
    // These hints only steer an on-screen keyboard; they do not check that the text is an e-mail
    // address.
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
    // The stretch factors 2 and 3 share the width left after the gap: in a row of 512, the 12 of
    // spacing leave 500, so the type gets 200 and the number 300, as long as their minimum widths
    // allow it.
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
    // The buttons stay outside fields_, because phones stack them and tablets set them side by
    // side.
    makeButtons();
    // The busy layer is made last so that it lies over the whole form.
    busyIndicator_ = new BusyIndicator(this);
    busyIndicator_->setCancelable(true);
    // Stays hidden until the form reports through busyChanged that a request is running.
    busyIndicator_->hide();
}

// Both branches must set both pointers, since the shared names below and bind() use them
// unchecked. The accessible names are the same for both kinds of button, even where the tablet's
// visible text is just "Pular".
void FirstEntrySkin::makeButtons() {
    if (phone_) {
        auto* send = textButton(QStringLiteral("Enviar"), true);
        send->setIcon(QIcon(ComponentPictures::pixmap(QStringLiteral("ArrowWhite"), QSize(24, 24))));
        send->setIconSize(QSize(24, 24));
        send->setLayoutDirection(Qt::RightToLeft); // the arrow after the text
        btnSend_ = send;
        btnSkip_ = textButton(QStringLiteral("Pular cadastro"), false);
    } else {
        btnSkip_ = pictureButton(QStringLiteral("FirstEntrySkip"), QStringLiteral("Pular"));
        btnSend_ = pictureButton(QStringLiteral("FirstEntrySend"), QStringLiteral("Enviar"));
    }
    btnSend_->setObjectName(QStringLiteral("btnSend"));
    btnSend_->setAccessibleName(QStringLiteral("Enviar cadastro"));
    btnSkip_->setObjectName(QStringLiteral("btnSkip"));
    btnSkip_->setAccessibleName(QStringLiteral("Pular cadastro"));
}

QWidget* FirstEntrySkin::captioned(const QString& name, const QString& caption, QWidget* field) {
    auto* box = new QWidget(fields_);
    auto* label = new QLabel(caption, box);
    label->setObjectName(name);
    // Links the caption to its control, so that assistive tools can relate the two.
    label->setBuddy(field);
    label->setStyleSheet(
        QStringLiteral("color: %1; font-size: 14px; font-weight: bold; background: transparent;")
            .arg(Color::css(Color::TEXT_ON_LIGHT_BLUE)));
    auto* stack = new QVBoxLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    stack->addWidget(label);
    // Adding the field to this layout moves it from fields_ into the box, which owns it from then
    // on.
    stack->addWidget(field);
    return box;
}

// The registration type comes before the number because it stands to the left of it. A field added
// to the form has to be added here too, or Tab will not follow the screen.
QList<QWidget*> FirstEntrySkin::focusOrder() const {
    return {inpName_,         inpEmail_,      inpProfession_, dropDownRegistrationTypes_,
            inpRegistration_, dropDownStates_};
}

// With no default branch, a compiler that checks enum switches can point out a Field value that
// has no control here.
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
    // None belongs to no control, so the result is null and the caller must check it before moving
    // the focus.
    case FirstEntry::Field::None:
        break;
    }
    return nullptr;
}

void FirstEntrySkin::updateTabOrder() {
    // Phones read "Enviar" above "Pular cadastro"; tablets have "Pular" left of "Enviar". The busy
    // layer's "Cancelar" comes last: it shows over the whole form.
    QList<QWidget*> order = focusOrder();
    if (phone_)
        order << btnSend_ << btnSkip_;
    else
        order << btnSkip_ << btnSend_;
    order << busyIndicator_->cancelButton();
    // Links neighbours pairwise, starting at 1 so that order[i - 1] exists: six fields, two
    // buttons and the cancel button make nine widgets and eight links. Qt links only widgets of
    // the same window, which is why this waits until the layout has placed them.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Call this once for a layout, after its constructor has finished; a second call would connect the
// signals again, and one click would then send twice.
void FirstEntrySkin::bind(FirstEntry* form) {
    // The layout has placed every part by now.
    updateTabOrder();
    connect(inpName_, &platform::TextInput::edited, form, &FirstEntry::setUserName);
    connect(inpEmail_, &platform::TextInput::edited, form, &FirstEntry::setUserEmail);
    connect(inpProfession_, &platform::TextInput::edited, form, &FirstEntry::setUserProfession);
    connect(inpRegistration_, &platform::TextInput::edited, form, &FirstEntry::setUserRegistration);
    connect(btnSend_, &QAbstractButton::clicked, form, &FirstEntry::send);
    connect(btnSkip_, &QAbstractButton::clicked, form, &FirstEntry::skip);
    // With this layout as the context, the connection ends when the layout is destroyed, although
    // the form may live on with a replacement.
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
        // Has to be read before the layer is hidden, because hiding a widget that has the focus
        // takes the focus away from it. The scroller is enabled again above for a similar reason:
        // a disabled send button could not take the focus back.
        const bool focusWasOnLayer = busyIndicator_->isAncestorOf(QApplication::focusWidget());
        busyIndicator_->setVisible(busy);
        if (busy)
            busyIndicator_->raise();
        else if (focusWasOnLayer && btnSend_)
            btnSend_->setFocus(Qt::OtherFocusReason);
    });
    // Fills the fields at once, since the form may already hold values typed into an earlier
    // layout.
    showValues(form);
}

void FirstEntrySkin::showValues(FirstEntry* form) {
    const std::pair<platform::TextInput*, QString> texts[] = {{inpName_, form->userName()},
                                                              {inpEmail_, form->userEmail()},
                                                              {inpProfession_, form->userProfession()},
                                                              {inpRegistration_, form->userRegistration()}};
    // Only differing texts are written. After a keystroke the field already matches the form, and
    // setting the same text again could move the cursor while the user is typing.
    for (const auto& [edit, value] : texts)
        if (edit->text() != value)
            edit->setText(value);
    dropDownStates_->setLabel(form->selectedState());
    dropDownRegistrationTypes_->setLabel(form->selectedRegistrationType());
}

// The layers are in no layout, so their geometry is set by hand to the full area on each resize.
void FirstEntrySkin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The busy layer's pointer is null until the end of the constructor, hence the check in the
    // loop.
    QWidget* const layers[] = {fill_, background_, scroller_, busyIndicator_};
    for (QWidget* layer : layers)
        if (layer)
            layer->setGeometry(rect());
    // The order matters: lower() sends a widget to the very bottom, so lowering the fill second
    // leaves it beneath the background.
    background_->lower();
    fill_->lower();
}

} // namespace pelmora
