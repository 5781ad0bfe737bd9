/*
 * Creates and styles the welcome widgets that the phone layout and any other derived skin share,
 * but does not arrange them. bind then supplies the text and links the button to the Welcome
 * screen.
 */
#include "pelmora/views/welcome/WelcomeSkin.h"

#include "pelmora/views/Welcome.h"
#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/TextArea.h"
#include "platform/HeadingLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace pelmora {

// Only background_ gets a parent here. The text box, heading and button have none until a derived
// skin places them, while lbl_ joins textBox_ through its layout.
WelcomeSkin::WelcomeSkin(QWidget* parent)
    : QWidget(parent), background_(new QWidget(this)), textBox_(new QWidget), lbl_(new TextArea),
      lbl2_(new platform::HeadingLabel), button_(new QPushButton(QStringLiteral("Entrar"))) {
    background_->setObjectName(QStringLiteral("background"));
    textBox_->setObjectName(QStringLiteral("textBox"));
    textBox_->setAttribute(Qt::WA_StyledBackground);
    textBox_->setStyleSheet(FormStyle::panel(QStringLiteral("textBox"), 0xFFFFFF, 10));
    auto* box = new QVBoxLayout(textBox_);
    box->setContentsMargins(18, 14, 18, 10);
    box->addWidget(lbl_);
    QFont text = lbl_->font();
    text.setPixelSize(16);
    // Set on the document itself: HTML that names no font size falls back to these 16 pixels.
    lbl_->document()->setDefaultFont(text);
    lbl_->setObjectName(QStringLiteral("lbl"));
    lbl_->setAccessibleName(QStringLiteral("Boas-vindas"));
    lbl2_->setObjectName(QStringLiteral("lbl2"));
    lbl2_->setText(QStringLiteral("Bem-vindo!"));
    lbl2_->setAlignment(Qt::AlignCenter);
    lbl2_->setStyleSheet(FormStyle::title(26));
    button_->setObjectName(QStringLiteral("btnEnter"));
    button_->setAccessibleName(QStringLiteral("Entrar"));
    button_->setCursor(Qt::PointingHandCursor);
    button_->setMinimumHeight(48);
    button_->setStyleSheet(FormStyle::primaryButton(18, 32));
}

// Call it once per skin, since a second call would add a second connection and run next twice for
// each click.
void WelcomeSkin::bind(Welcome* welcome) {
    lbl_->setHtml(Welcome::displayText());
    connect(button_, &QAbstractButton::clicked, welcome, &Welcome::next);
}

} // namespace pelmora
