#include "pelmora/views/calc/CalcControls.h"

#include "pelmora/views/components/DropDownButton.h"
#include "platform/TextInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

QVBoxLayout* CalcControls::card(QWidget* panel, const QString& title) {
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setStyleSheet(
        QStringLiteral("#%1 { background: #FFFFFF; border: 1px solid #DDDDDD; border-radius: 10px; }")
            .arg(panel->objectName()));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(14, 10, 14, 14);
    layout->setSpacing(6);
    auto* heading = new QLabel(title);
    heading->setObjectName(panel->objectName() + QStringLiteral("Title"));
    heading->setTextFormat(Qt::PlainText);
    heading->setStyleSheet(QStringLiteral("color: #045090; font-size: 17px; font-weight: bold;"));
    heading->setAccessibleName(title);
    layout->addWidget(heading);
    return layout;
}

platform::TextInput* CalcControls::field(const QString& name, const QString& spoken,
                                         const QString& placeholder) {
    auto* edit = new platform::TextInput;
    edit->setObjectName(name);
    edit->setAccessibleName(spoken);
    edit->setPlaceholderText(placeholder);
    edit->setMinimumHeight(40);
    edit->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #FFFFFF; border: 1px solid #AAAAAA; border-radius: 6px; padding: 0 8px;"
        " color: #222222; font-size: 15px; }"
        "QLineEdit:focus { border: 2px solid #00B9E5; }"
        "QLineEdit:disabled { color: #999999; background: #F4F4F4; }"));
    return edit;
}

QPushButton* CalcControls::button(const QString& name, const QString& caption, const QString& spoken) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAccessibleName(spoken.isEmpty() ? caption : spoken);
    b->setMinimumHeight(42);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(true); // Enter and Return press a focused button
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: #045090; color: #FFFFFF; border: none; border-radius: 6px;"
                       " font-size: 15px; font-weight: bold; padding: 0 14px; }"
                       "QPushButton:pressed { background: #00ACD9; }"
                       "QPushButton:focus { border: 2px solid #00FFFF; }"
                       "QPushButton:disabled { background: #AAAAAA; color: #EEEEEE; }"));
    return b;
}

DropDownButton* CalcControls::dropDown(const QString& name, const QString& spoken) {
    auto* d = new DropDownButton;
    d->setObjectName(name);
    d->setAccessibleName(spoken);
    d->setFocusPolicy(Qt::StrongFocus);
    return d;
}

QLabel* CalcControls::value(const QString& name, const QString& spoken) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #222222; font-size: 15px;"));
    if (!spoken.isEmpty())
        label->setAccessibleName(spoken);
    return label;
}

QLabel* CalcControls::caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: #666666; font-size: 13px;"));
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

} // namespace pelmora
