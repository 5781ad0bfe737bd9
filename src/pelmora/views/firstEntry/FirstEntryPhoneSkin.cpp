#include "pelmora/views/firstEntry/FirstEntryPhoneSkin.h"

#include "pelmora/views/components/BusyIndicator.h"
#include "pelmora/views/components/ComponentPictures.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelmora {

namespace {
QPushButton* button(const QString& text, bool primary) {
    auto* b = new QPushButton(text);
    b->setMinimumHeight(48);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        primary ? QStringLiteral("QPushButton { background: #045090; color: #FFFFFF; border: none; "
                                 "border-radius: 8px; font-size: 18px; font-weight: bold; }"
                                 "QPushButton:pressed { background: #00ACD9; }")
                : QStringLiteral("QPushButton { background: transparent; color: #045090; border: none; "
                                 "font-size: 16px; text-decoration: underline; }"));
    return b;
}
} // namespace

FirstEntryPhoneSkin::FirstEntryPhoneSkin(QWidget* parent) : FirstEntrySkin(parent), fill_(new QWidget(this)) {
    setObjectName(QStringLiteral("FirstEntryPhoneSkin"));
    fill_->setObjectName(QStringLiteral("fill"));
    fill_->setStyleSheet(QStringLiteral("#fill { background: #EEEEEE; }"));
    fill_->lower();
    background_->raise();

    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 130, 20, 24);
    column->setSpacing(16);
    auto* title = new QLabel(QStringLiteral("Cadastro do profissional de saúde"));
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("color: #045090; font-size: 20px; font-weight: bold;"));
    column->addWidget(title);
    column->addWidget(formFields());
    auto* send = button(QStringLiteral("Enviar"), true);
    send->setIcon(QIcon(ComponentPictures::pixmap(QStringLiteral("ArrowWhite"), QSize(24, 24))));
    send->setIconSize(QSize(24, 24));
    send->setLayoutDirection(Qt::RightToLeft); // the arrow after the text
    auto* skip = button(QStringLiteral("Pular cadastro"), false);
    column->addWidget(send);
    column->addWidget(skip);
    column->addStretch(1);
    scroller->setWidget(content);
    scroller_ = scroller;
    setButtons(send, skip);
}

void FirstEntryPhoneSkin::resizeEvent(QResizeEvent* event) {
    FirstEntrySkin::resizeEvent(event);
    fill_->setGeometry(rect());
    fill_->lower();
    scroller_->setGeometry(rect());
    busyIndicator_->setGeometry(rect());
}

} // namespace pelmora
