/*
 * Builds the widgets that the phone and tablet terms layouts share and joins them to the OptIn
 * screen. The constructor styles everything without loading any terms; bind then sets the text and
 * connects the button. Only the background gets this widget as its parent here, so the panel and
 * the button stay unowned until a layout takes them in.
 */
#include "pelmora/views/optin/OptInSkin.h"

#include "pelmora/views/OptIn.h"
#include "pelmora/views/components/ComponentPictures.h"
#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/TextArea.h"

#include <QIcon>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace pelmora {

OptInSkin::OptInSkin(QWidget* parent)
    : QWidget(parent), background_(new QWidget(this)), textPanel_(new QWidget), lbl_(new TextArea),
      button_(new QPushButton(QStringLiteral("Aceito"))) {
    background_->setObjectName(QStringLiteral("background"));
    textPanel_->setObjectName(QStringLiteral("textPanel"));
    textPanel_->setStyleSheet(FormStyle::panel(QStringLiteral("textPanel"), 0xFFFFFF, 10));
    auto* panel = new QVBoxLayout(textPanel_);
    panel->setContentsMargins(18, 14, 18, 8);
    panel->addWidget(lbl_);
    textPanel_->setAttribute(Qt::WA_StyledBackground);
    QFont text = lbl_->font();
    text.setPixelSize(16);
    lbl_->document()->setDefaultFont(text);
    // The line breaks before and after the list already give it room.
    lbl_->document()->setDefaultStyleSheet(QStringLiteral("ul { margin-top: 0px; margin-bottom: 0px; }"));
    lbl_->setObjectName(QStringLiteral("lbl"));
    lbl_->setAccessibleName(QStringLiteral("Condições de uso"));
    button_->setObjectName(QStringLiteral("btnAccept"));
    button_->setAccessibleName(QStringLiteral("Aceito as condições"));
    button_->setCursor(Qt::PointingHandCursor);
    button_->setMinimumHeight(48);
    button_->setIcon(QIcon(ComponentPictures::pixmap(QStringLiteral("CheckMarkWhite"), QSize(28, 28))));
    button_->setIconSize(QSize(28, 28));
    button_->setStyleSheet(FormStyle::primaryButton(18, 28));
}

// Call once per skin: a second call would connect the button again, and one click would then run
// next twice.
void OptInSkin::bind(OptIn* optIn) {
    // A document's default style sheet acts only on HTML set after it, so the text has to follow
    // the constructor's setup.
    lbl_->setHtml(OptIn::termsText());
    connect(button_, &QAbstractButton::clicked, optIn, &OptIn::next);
}

} // namespace pelmora
