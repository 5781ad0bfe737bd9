#include "pelmora/views/popups/PopCallout.h"

#include "pelmora/util/Color.h"
#include "platform/ItemRenderer.h"
#include "platform/ListView.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QScroller>
#include <algorithm>

namespace pelmora {

PopCallout::PopCallout(QWidget* parent) : platform::Callout(parent), list_(new platform::ListView()) {
    setObjectName(QStringLiteral("popCallout"));
    list_->setObjectName(QStringLiteral("popList"));
    list_->setAccessibleName(QStringLiteral("Opções"));
    list_->setRowHeight(rowHeight);
    // A handle that can be seen against its groove and the white rows.
    list_->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: %1; width: %3px; margin: 0; }"
                       "QScrollBar::handle:vertical { background: %2; border-radius: 5px; min-height: 32px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
            .arg(Color::css(Color::SCROLL_GROOVE), Color::css(Color::PROMPT_GREY))
            .arg(handleWidth));
    // Rows read as large as the form's fields.
    QFont rows = list_->font();
    rows.setPixelSize(rowTextPx);
    list_->setFont(rows);
    // Scrolling ends on a whole row at the top, by flick, wheel, keys or the handle.
    QScrollBar* bar = list_->verticalScrollBar();
    bar->setSingleStep(rowHeight);
    QScroller* scroller = QScroller::scroller(list_->viewport());
    scroller->setSnapPositionsY(0, rowHeight);
    connect(bar, &QScrollBar::valueChanged, this, [this] { snapToRow(); });
    connect(bar, &QScrollBar::sliderReleased, this, [this] { snapToRow(); });
    connect(scroller, &QScroller::stateChanged, this, [this](QScroller::State state) {
        if (state == QScroller::Inactive)
            snapToRow();
    });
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
    // Wide enough for the longest label with its row padding (and the handle when it scrolls), so
    // no name is cut; the callout still keeps within the screen.
    const QFontMetrics metrics(list_->font());
    int widest = 0;
    for (const QVariant& item : items)
        widest = std::max(widest, metrics.horizontalAdvance(platform::ItemRenderer::labelOf(item)));
    const int handle = items.size() > visibleRows ? handleWidth : 0;
    setContentSize(QSize(std::max(listWidth, widest + 2 * rowPadding + handle + 2), rows * rowHeight + 2));
}

void PopCallout::snapToRow() {
    QScrollBar* bar = list_->verticalScrollBar();
    // Not while a finger or the handle is still moving the list.
    if (snapping_ || bar->isSliderDown() ||
        QScroller::scroller(list_->viewport())->state() != QScroller::Inactive)
        return;
    const int snapped = std::min(bar->maximum(), (bar->value() + rowHeight / 2) / rowHeight * rowHeight);
    if (snapped == bar->value())
        return;
    snapping_ = true;
    bar->setValue(snapped);
    snapping_ = false;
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
