/*
 * Builds the phone registration form as one scrolling column: title, the shared fields, then send
 * above skip. The base constructor has already made the fields and the scrolling area, so this one
 * only places them and adds the two buttons.
 */
#include "pelmora/views/firstEntry/FirstEntryPhoneSkin.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/components/ComponentPictures.h"
#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/PageScroller.h"
#include "platform/HeadingLabel.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

namespace {
// Made without a parent, so the caller has to add it to a layout; shown without one, it would be a
// window of its own.
QPushButton* button(const QString& text, bool primary) {
    auto* b = new QPushButton(text);
    b->setMinimumHeight(48);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(primary ? FormStyle::primaryButton(18)
                             : FormStyle::linkButton(Color::TEXT_ON_LIGHT_BLUE, 16));
    return b;
}
} // namespace

FirstEntryPhoneSkin::FirstEntryPhoneSkin(QWidget* parent) : FirstEntrySkin(parent) {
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
    auto* send = button(QStringLiteral("Enviar"), true);
    send->setIcon(QIcon(ComponentPictures::pixmap(QStringLiteral("ArrowWhite"), QSize(24, 24))));
    send->setIconSize(QSize(24, 24));
    send->setLayoutDirection(Qt::RightToLeft); // the arrow after the text
    auto* skip = button(QStringLiteral("Pular cadastro"), false);
    column->addWidget(send);
    column->addWidget(skip);
    column->addStretch(1);
    // Comes last: the base class uses both pointers at once, chains the Tab order through them and
    // then lays the busy layer over what is already there.
    setButtons(send, skip);
}

} // namespace pelmora
