#include "pelmora/views/components/SearchField.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/ContentSearch.h"
#include "pelmora/views/components/FormStyle.h"
#include "platform/TextInput.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace pelmora {

SearchField::SearchField(ContentSearch* search, QWidget* parent)
    : QWidget(parent), search_(search), input_(new platform::TextInput(this)), status_(new QLabel(this)) {
    setObjectName(QStringLiteral("searchField"));
    input_->setObjectName(QStringLiteral("inpSearch"));
    input_->setAccessibleName(search->name());
    input_->setPlaceholderText(search->prompt());
    input_->setClearButtonEnabled(true);
    input_->setInputMethodHints(Qt::ImhNoPredictiveText);
    input_->setFixedHeight(44);
    input_->setStyleSheet(FormStyle::textField(16));
    // Colours through the palette, so that the prompt keeps its own.
    QPalette colours = input_->palette();
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::PlaceholderText, Color::of(Color::PROMPT_GREY));
    input_->setPalette(colours);
    input_->installEventFilter(this);

    status_->setObjectName(QStringLiteral("lblSearchStatus"));
    status_->setStyleSheet(FormStyle::secondaryText(14));
    status_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);
    layout->addWidget(input_);
    layout->addWidget(status_);

    connect(input_, &platform::TextInput::edited, search_, &ContentSearch::setText);
    connect(search_, &ContentSearch::changed, this, &SearchField::onChanged);
}

void SearchField::onChanged() {
    if (input_->text() != search_->text())
        input_->setText(search_->text());
    const QString status = search_->status();
    status_->setText(status);
    status_->setVisible(search_->isActive());
    // The field keeps the keyboard while the user types; Qt reports the change of its description
    // to the screen reader, which reads it out.
    input_->setAccessibleDescription(status);
}

bool SearchField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape && !input_->text().isEmpty()) {
            input_->clear();
            search_->setText(QString());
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
