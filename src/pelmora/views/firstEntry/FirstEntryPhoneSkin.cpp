/*
 * Puts the shared registration parts into a single scrolling column for phones: title, fields,
 * send, then skip. The base constructor has already made the fields and buttons, so only their
 * placing happens here, before the skin is bound.
 */
#include "pelmora/views/firstEntry/FirstEntryPhoneSkin.h"

#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/PageScroller.h"
#include "platform/HeadingLabel.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace pelmora {

FirstEntryPhoneSkin::FirstEntryPhoneSkin(QWidget* parent) : FirstEntrySkin(true, parent) {
    setObjectName(QStringLiteral("FirstEntryPhoneSkin"));
    auto* column = scroller()->setContentLayout<QVBoxLayout>();
    column->setContentsMargins(24, 130, 24, 24);
    column->setSpacing(16);
    auto* title = new platform::HeadingLabel(QStringLiteral("Cadastro do profissional de saúde"));
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setWordWrap(true);
    title->setStyleSheet(FormStyle::title(20));
    column->addWidget(title);
    column->addWidget(formFields());
    column->addWidget(btnSend());
    column->addWidget(btnSkip());
    // Takes up spare height, so on a tall screen the parts stay together at the top.
    column->addStretch(1);
}

} // namespace pelmora
