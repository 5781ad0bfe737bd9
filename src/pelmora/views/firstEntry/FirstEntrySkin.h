#pragma once

#include "pelmora/views/FirstEntry.h"
#include "platform/TextInput.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QLineEdit;

namespace pelmora {

class BusyIndicator;
class DropDownButton;
class FirstEntry;
class PageScroller;

// What both registration layouts provide, and their binding to the form's values: the four text
// fields edit the texts, the two drop-down controls show the two choices, send and skip (text
// buttons on phones, picture buttons on tablets) act on the form, and the busy layer covers
// everything while a request runs.
class FirstEntrySkin : public QWidget {
    Q_OBJECT
public:
    // `phone` says which layout this is, and so which kind of send and skip buttons it gets.
    FirstEntrySkin(bool phone, QWidget* parent);

    bool phone() const { return phone_; }

    // Binds the fields and the buttons to the form, both ways.
    void bind(FirstEntry* form);

    QWidget* background() const { return background_; }
    platform::TextInput* inpName() const { return inpName_; }
    platform::TextInput* inpEmail() const { return inpEmail_; }
    platform::TextInput* inpProfession() const { return inpProfession_; }
    platform::TextInput* inpRegistration() const { return inpRegistration_; }
    DropDownButton* dropDownStates() const { return dropDownStates_; }
    DropDownButton* dropDownRegistrationTypes() const { return dropDownRegistrationTypes_; }
    QAbstractButton* btnSend() const { return btnSend_; }
    QAbstractButton* btnSkip() const { return btnSkip_; }
    BusyIndicator* busyIndicator() const { return busyIndicator_; }
    // The fields in the order the screen reads them, which is also the keyboard's order.
    QList<QWidget*> focusOrder() const;
    // The control that holds a value of the form.
    QWidget* fieldOf(FirstEntry::Field field) const;

protected:
    // The fields in form order, for the layouts to place.
    QWidget* formFields() const { return fields_; }
    // The scrolling area over the background, which the layouts fill with the form.
    PageScroller* scroller() const { return scroller_; }
    // Layers from bottom to top: the fill, the background holder, the scrolling form, the busy layer.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Phones: "Enviar" with an arrow over the "Pular cadastro" link. Tablets: "Pular" and "Enviar"
    // pictures side by side.
    void makeButtons();
    // Tab follows the screen: the fields from top to bottom, the buttons as they stand, then the
    // busy layer.
    void updateTabOrder();
    void showValues(FirstEntry* form);
    // The field under a caption that names it, for sighted users and screen readers alike.
    QWidget* captioned(const QString& name, const QString& caption, QWidget* field);

    const bool phone_;
    QWidget* fill_;
    QWidget* background_;
    PageScroller* scroller_;
    QWidget* fields_;
    platform::TextInput* inpName_;
    platform::TextInput* inpEmail_;
    platform::TextInput* inpProfession_;
    platform::TextInput* inpRegistration_;
    DropDownButton* dropDownStates_;
    DropDownButton* dropDownRegistrationTypes_;
    QAbstractButton* btnSend_ = nullptr;
    QAbstractButton* btnSkip_ = nullptr;
    BusyIndicator* busyIndicator_ = nullptr;
};

} // namespace pelmora
