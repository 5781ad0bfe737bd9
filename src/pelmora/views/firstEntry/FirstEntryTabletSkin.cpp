/*
 * Arranges the shared registration parts for tablets as a scrolling, centred group, with skip to
 * the left of send.
 */
#include "pelmora/views/firstEntry/FirstEntryTabletSkin.h"

#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/PageScroller.h"
#include "platform/HeadingLabel.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace pelmora {

FirstEntryTabletSkin::FirstEntryTabletSkin(QWidget* parent) : FirstEntrySkin(false, parent) {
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
    // Takes the free width on the left, which pushes both buttons to the right edge of the group.
    buttons->addStretch(1);
    buttons->addWidget(btnSkip());
    buttons->addWidget(btnSend());
    column->addLayout(buttons);
    column->addStretch(1);
    // A layout has no maximum width of its own, so a widget carries the column and the limit.
    auto* holder = new QWidget;
    holder->setMaximumWidth(560);
    holder->setLayout(column);
    outer->addStretch(1);
    // Of 944 available, ten twelfths would be about 787; the limit holds the group at 560 and
    // leaves 192 on either side.
    outer->addWidget(holder, 10);
    outer->addStretch(1);
}

} // namespace pelmora
