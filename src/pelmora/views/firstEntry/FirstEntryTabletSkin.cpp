/*
 * Builds the tablet registration form as a centred column inside the scrolling area, with skip and
 * send side by side below the fields. The base class supplies the fields and the busy layer; this
 * class adds the title, the picture buttons and their reading order.
 */
#include "pelmora/views/firstEntry/FirstEntryTabletSkin.h"

#include "pelmora/views/components/ComponentPictures.h"
#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/ImageButton.h"
#include "pelmora/views/components/PageScroller.h"
#include "platform/HeadingLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pelmora {

namespace {
// The picture names come from the given name plus a suffix: "FirstEntrySkip" loads
// "FirstEntrySkipUp" and "FirstEntrySkipDown". Both are asked for at the button's fixed size.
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

FirstEntryTabletSkin::FirstEntryTabletSkin(QWidget* parent) : FirstEntrySkin(parent) {
    setObjectName(QStringLiteral("FirstEntryTabletSkin"));
    auto* outer = scroller()->setContentLayout<QHBoxLayout>();
    outer->setContentsMargins(40, 170, 40, 40);
    auto* column = new QVBoxLayout;
    column->setSpacing(20);
    auto* title = new platform::HeadingLabel(QStringLiteral("Cadastro do profissional de saúde"));
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setWordWrap(true);
    title->setStyleSheet(FormStyle::title(24));
    column->addWidget(title);
    column->addWidget(formFields());
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    auto* skip = pictureButton(QStringLiteral("FirstEntrySkip"), QStringLiteral("Pular"));
    auto* send = pictureButton(QStringLiteral("FirstEntrySend"), QStringLiteral("Enviar"));
    buttons->addStretch(1);
    buttons->addWidget(skip);
    buttons->addWidget(send);
    column->addLayout(buttons);
    column->addStretch(1);
    auto* holder = new QWidget;
    holder->setMaximumWidth(560);
    holder->setLayout(column);
    // The stretches 1, 10 and 1 centre the form. With 944 pixels inside the margins its share
    // would be about 786, so the maximum of 560 applies and 192 are left on each side.
    outer->addStretch(1);
    outer->addWidget(holder, 10);
    outer->addStretch(1);
    // The arguments go by role, send first, whatever their places on the screen.
    setButtons(send, skip);
}

// Overrides the base order so that Tab goes from left to right here. setButtons calls it from
// within this class's constructor, after setting both pointers.
QList<QWidget*> FirstEntryTabletSkin::buttonOrder() const {
    return {btnSkip_, btnSend_};
}

} // namespace pelmora
