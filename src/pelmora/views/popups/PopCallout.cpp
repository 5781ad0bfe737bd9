#include "pelmora/views/popups/PopCallout.h"

#include "pelmora/util/Color.h"
#include "platform/ListView.h"

#include <QScrollBar>
#include <algorithm>

namespace pelmora {

PopCallout::PopCallout(QWidget* parent) : platform::Callout(parent), list_(new platform::ListView()) {
    setObjectName(QStringLiteral("popCallout"));
    list_->setObjectName(QStringLiteral("popList"));
    list_->setAccessibleName(QStringLiteral("Opções"));
    list_->setRowHeight(rowHeight);
    // A handle that can be seen against its groove and the white rows.
    list_->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: %1; width: 10px; margin: 0; }"
                       "QScrollBar::handle:vertical { background: %2; border-radius: 5px; min-height: 32px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
            .arg(Color::css(Color::SCROLL_GROOVE), Color::css(Color::PROMPT_GREY)));
    setContent(list_);
    setContentSize(QSize(listWidth, rowHeight));
    connect(list_, &platform::ListView::selectionChanged, this, [this](int index) {
        if (index >= 0 && isOpen())
            closeByUser();
    });
    // A row chosen by key or by a screen reader is a pick even when it was selected already.
    connect(list_, &platform::ListView::itemActivated, this, [this](int index) {
        if (index >= 0 && isOpen())
            closeByUser();
    });
    connect(this, &platform::Callout::closed, this, &PopCallout::onClosed);
}

void PopCallout::setData(const QVariantList& items) {
    list_->setData(items);
    const int rows = std::clamp(static_cast<int>(items.size()), 1, visibleRows);
    setContentSize(QSize(listWidth, rows * rowHeight + 2));
}

void PopCallout::pressedOutside(QPoint) {
    closeByUser();
}

void PopCallout::closeByUser() {
    userClosing_ = true;
    close(true);
    userClosing_ = false;
}

void PopCallout::onClosed(bool commit) {
    // A closing by the user hands the selection over; a closing by the host only ends this opening.
    const bool byUser = userClosing_ && commit;
    selectedData_ = list_->selectedItem();
    CallBack callBack = std::move(callBack_);
    callBack_ = nullptr;
    if (byUser && selectedData_.isValid() && callBack)
        callBack(selectedData_);
}

} // namespace pelmora
