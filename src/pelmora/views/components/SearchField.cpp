#include "pelmora/views/components/SearchField.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/ContentSearch.h"
#include "pelmora/views/components/ComponentPictures.h"
#include "pelmora/views/components/FormStyle.h"
#include "platform/FocusRing.h"
#include "platform/TextInput.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelmora {

SearchField::SearchField(ContentSearch* search, QWidget* parent)
    : QWidget(parent), search_(search), input_(new platform::TextInput(this)), clear_(new QToolButton(this)),
      status_(new QLabel(this)) {
    setObjectName(QStringLiteral("searchField"));
    input_->setObjectName(QStringLiteral("inpSearch"));
    input_->setAccessibleName(search->name());
    input_->setPlaceholderText(search->prompt());
    input_->setInputMethodHints(Qt::ImhNoPredictiveText);
    input_->setFixedHeight(44);
    input_->setStyleSheet(FormStyle::textField(16));
    // Colours through the palette, so that the prompt keeps its own.
    QPalette colours = input_->palette();
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::PlaceholderText, Color::of(Color::PROMPT_GREY));
    input_->setPalette(colours);
    input_->installEventFilter(this);

    // A button of its own rather than the field's built-in one, which neither the keyboard nor a
    // screen reader can reach.
    clear_->setObjectName(QStringLiteral("btnClearSearch"));
    clear_->setAccessibleName(QStringLiteral("Limpar busca"));
    clear_->setToolTip(QStringLiteral("Limpar busca"));
    clear_->setFocusPolicy(Qt::StrongFocus);
    clear_->setIcon(ComponentPictures::pixmap(QStringLiteral("ClearSearch"), QSize(80, 80)));
    clear_->setIconSize(QSize(40, 40));
    clear_->setFixedSize(44, 44);
    clear_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }") +
                          platform::FocusRing::rule(QStringLiteral("QToolButton")));
    clear_->hide();
    connect(clear_, &QToolButton::clicked, this, &SearchField::clear);

    status_->setObjectName(QStringLiteral("lblSearchStatus"));
    status_->setStyleSheet(FormStyle::secondaryText(14));
    status_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(input_, 1);
    row->addWidget(clear_);
    layout->addLayout(row);
    layout->addWidget(status_);

    connect(input_, &platform::TextInput::edited, search_, &ContentSearch::setText);
    connect(search_, &ContentSearch::changed, this, &SearchField::onChanged);
}

void SearchField::onChanged() {
    if (input_->text() != search_->text())
        input_->setText(search_->text());
    clear_->setVisible(!search_->text().isEmpty());
    const QString status = search_->status();
    status_->setText(status);
    status_->setVisible(search_->isActive());
    // The field keeps the keyboard while the user types; Qt reports the change of its description
    // to the screen reader, which reads it out.
    input_->setAccessibleDescription(status);
}

void SearchField::clear() {
    const bool hadFocus = clear_->hasFocus();
    input_->clear();
    search_->setText(QString());
    // The button goes with the text: the keyboard goes back to the field.
    if (hadFocus)
        input_->setFocus(Qt::OtherFocusReason);
}

bool SearchField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape && !input_->text().isEmpty()) {
            clear();
            return true;
        }
        if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT wantsList();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pelmora
