#include "pelmora/views/welcome/WelcomeSkin.h"

#include "pelmora/views/components/TextArea.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace pelmora {

WelcomeSkin::WelcomeSkin(QWidget* parent)
    : QWidget(parent), background_(new QWidget(this)), textBox_(new QWidget), lbl_(new TextArea),
      lbl2_(new QLabel), button_(new QPushButton(QStringLiteral("Entrar"))) {
    background_->setObjectName(QStringLiteral("background"));
    textBox_->setObjectName(QStringLiteral("textBox"));
    textBox_->setAttribute(Qt::WA_StyledBackground);
    textBox_->setStyleSheet(QStringLiteral("#textBox { background: #FFFFFF; border-radius: 10px; }"));
    auto* box = new QVBoxLayout(textBox_);
    box->setContentsMargins(18, 14, 18, 10);
    box->addWidget(lbl_);
    QFont text = lbl_->font();
    text.setPixelSize(16);
    lbl_->document()->setDefaultFont(text);
    lbl_->setObjectName(QStringLiteral("lbl"));
    lbl_->setAccessibleName(QStringLiteral("Boas-vindas"));
    lbl2_->setObjectName(QStringLiteral("lbl2"));
    lbl2_->setText(QStringLiteral("Bem-vindo!"));
    lbl2_->setAlignment(Qt::AlignCenter);
    lbl2_->setStyleSheet(QStringLiteral("color: #045090; font-size: 26px; font-weight: bold;"));
    button_->setObjectName(QStringLiteral("btnEnter"));
    button_->setAccessibleName(QStringLiteral("Entrar"));
    button_->setCursor(Qt::PointingHandCursor);
    button_->setMinimumHeight(48);
    button_->setStyleSheet(
        QStringLiteral("QPushButton { background: #045090; color: #FFFFFF; border: none; "
                       "border-radius: 8px; font-size: 18px; font-weight: bold; padding: 0 32px; }"
                       "QPushButton:pressed { background: #00ACD9; }"));
}

} // namespace pelmora
