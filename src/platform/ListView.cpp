/*
 * Keeps a list of items and builds one row widget for each, stacked in the body that the viewport
 * scrolls. New items or a new factory go through rebuild(), which replaces the rows, while
 * selection, caret and updateRow() touch just the rows concerned. Pointer input comes in through
 * rendererPressed(), rendererReleased() and rendererHovered(), keys through keyPressEvent();
 * choosing a row by key takes the same path as a tap. Selection and caret are separate indexes,
 * each -1 for none.
 */
#include "platform/ListView.h"

#include "platform/FocusRing.h"
#include "platform/ItemRenderer.h"
#include "platform/KineticScroller.h"
#include "platform/private/AccessibleList.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

ListView::ListView(QWidget* parent) : QScrollArea(parent), body_(new QWidget) {
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    bodyLayout_->setSpacing(0);
    // The stretch stays last, because rebuild() inserts row i at position i before it. Spare
    // height then gathers below the rows instead of spreading them.
    bodyLayout_->addStretch(1);
    body_->setObjectName(QStringLiteral("listBody"));
    setWidget(body_);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    AccessibleList::install();
    FocusRing::watchInput();
    factory_ = [](QWidget* parentWidget) { return new ItemRenderer(parentWidget); };
    KineticScroller::enable(this);
}

ListView::~ListView() = default;

void ListView::setItemRenderer(RendererFactory factory) {
    factory_ = factory ? std::move(factory) : [](QWidget* p) { return new ItemRenderer(p); };
    rebuild();
}

// Equal items still get new rows, but keep selection and caret, which rebuild() marks again. The
// signal waits until the rows are rebuilt, so a listener finds the new ones; going from row 2 to
// other items reports -1.
void ListView::setData(const QVariantList& items) {
    const bool same = (items == items_);
    items_ = items;
    const int previous = selected_;
    if (!same) {
        selected_ = -1;
        caret_ = -1;
    }
    rebuild();
    if (previous != selected_)
        Q_EMIT selectionChanged(selected_);
}

QVariant ListView::itemAt(int index) const {
    if (index < 0 || index >= count())
        return {};
    return items_[index];
}

void ListView::setSelectedIndex(int index) {
    if (index < 0 || index >= count())
        index = -1;
    if (index == selected_)
        return;
    if (ItemRenderer* old = rendererAt(selected_))
        old->setSelected(false);
    selected_ = index;
    if (ItemRenderer* now = rendererAt(selected_))
        now->setSelected(true);
    Q_EMIT selectionChanged(selected_);
}

bool ListView::updateRow(int index, const QVariant& item) {
    ItemRenderer* renderer = rendererAt(index);
    if (!renderer)
        return false;
    // rebuild() makes one row per item, so an index that has a renderer is valid in items_ too.
    items_[index] = item;
    renderer->setData(item);
    // A renderer sized by its content may have grown or shrunk.
    if (rowHeight_ <= 0)
        updateHeight();
    return true;
}

QVariant ListView::selectedItem() const {
    return itemAt(selected_);
}

void ListView::setScrollingEnabled(bool enabled) {
    scrolling_ = enabled;
    setVerticalScrollBarPolicy(enabled ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (enabled)
        KineticScroller::enable(this);
    else
        KineticScroller::disable(this);
    updateHeight();
}

void ListView::setRequestedMinRowCount(int rows) {
    minRows_ = std::max(0, rows);
    updateHeight();
}

void ListView::setRowHeight(int height) {
    rowHeight_ = std::max(0, height);
    for (ItemRenderer* r : rows_) {
        if (rowHeight_ > 0)
            r->setFixedHeight(rowHeight_);
        else {
            // setFixedHeight() pins both minimum and maximum, so both have to be released before
            // the size hint counts again.
            r->setMinimumHeight(0);
            r->setMaximumHeight(QWIDGETSIZE_MAX);
        }
    }
    updateHeight();
}

ItemRenderer* ListView::rendererAt(int index) const {
    if (index < 0 || index >= static_cast<int>(rows_.size()))
        return nullptr;
    return rows_[static_cast<std::size_t>(index)];
}

QRect ListView::visualRect(int index) const {
    const ItemRenderer* r = rendererAt(index);
    if (!r)
        return {};
    // Rows lie in the body, which the viewport scrolls.
    return QRect(r->mapTo(viewport(), QPoint(0, 0)), r->size());
}

int ListView::indexAt(QPoint viewportPos) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (visualRect(static_cast<int>(i)).contains(viewportPos))
            return static_cast<int>(i);
    }
    return -1;
}

void ListView::scrollToIndex(int index) {
    if (ItemRenderer* r = rendererAt(index))
        ensureWidgetVisible(r, 0, 0);
}

int ListView::rowHeightFor(const ItemRenderer* renderer) const {
    return rowHeight_ > 0 ? rowHeight_ : renderer->sizeHint().height();
}

// Rows missing from the requested minimum are counted at the fixed height, else at the last row's
// height, or that of a plain ItemRenderer when the list is empty. Two rows of 40 with a minimum of
// 5 give 80 + 3 * 40 = 200.
int ListView::contentHeight() const {
    int total = 0;
    for (const ItemRenderer* r : rows_)
        total += rowHeightFor(r);
    const int missing = minRows_ - count();
    if (missing > 0) {
        int unit = rowHeight_;
        if (unit <= 0)
            unit = rows_.empty() ? ItemRenderer().sizeHint().height() : rowHeightFor(rows_.back());
        total += missing * unit;
    }
    return total;
}

QSize ListView::sizeHint() const {
    const int frame = 2 * frameWidth();
    int width = 0;
    for (const ItemRenderer* r : rows_)
        width = std::max(width, r->sizeHint().width());
    if (!scrolling_)
        return {std::max(width, 100) + frame, contentHeight() + frame};
    // A scrolling list asks for 400 pixels of content at most: 20 rows of 40 would need 800, but
    // the hint stays at 400 plus the frame.
    return {std::max(width, 100) + frame, std::min(contentHeight(), 400) + frame};
}

QSize ListView::minimumSizeHint() const {
    if (!scrolling_)
        return sizeHint();
    return QScrollArea::minimumSizeHint();
}

void ListView::updateHeight() {
    if (scrolling_) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        setFixedHeight(contentHeight() + 2 * frameWidth());
    }
    updateGeometry();
}

void ListView::rebuild() {
    // Old rows may be in the middle of handling the tap that led here: let them go later.
    for (ItemRenderer* r : rows_) {
        bodyLayout_->removeWidget(r);
        r->setList(nullptr);
        // Old rows live on until the event loop deletes them. Without its name, an old "row0"
        // cannot be found in place of the new one.
        r->setObjectName(QString());
        r->hide();
        r->deleteLater();
    }
    rows_.clear();
    for (int i = 0; i < count(); ++i) {
        ItemRenderer* r = factory_(body_);
        if (!r)
            r = new ItemRenderer(body_);
        // A factory may ignore the parent it is handed. Reparenting also hides a widget, one
        // reason for the show() below.
        r->setParent(body_);
        r->setObjectName(QStringLiteral("row%1").arg(i));
        r->setList(this);
        r->setIndex(i);
        if (rowHeight_ > 0)
            r->setFixedHeight(rowHeight_);
        // List, index and any fixed height are set first, so a renderer's setData() can already
        // rely on them.
        r->setData(items_[i]);
        r->setSelected(i == selected_);
        r->setCaret(i == caret_);
        bodyLayout_->insertWidget(i, r);
        r->show();
        rows_.push_back(r);
    }
    updateHeight();
}

void ListView::rendererPressed(ItemRenderer*) {
    // The pointer takes over from the keyboard: the caret goes.
    moveCaret(-1);
}

void ListView::rendererReleased(ItemRenderer* renderer, bool inside) {
    if (!inside || !isEnabled() || !renderer->isTouchEnabled())
        return;
    const int index = renderer->itemIndex();
    // The item is copied before any signal goes out, so itemClicked carries the tapped item even
    // if a listener of selectionChanged replaces the data.
    const QVariant item = itemAt(index);
    // Listeners may delete the list or the row, so both are checked again after each signal. A row
    // merely replaced by rebuild() still exists here and gets its tapped() call.
    QPointer<ListView> alive(this);
    QPointer<ItemRenderer> row(renderer);
    setSelectedIndex(index);
    if (alive)
        Q_EMIT itemClicked(index, item);
    if (alive && row)
        row->tapped();
}

void ListView::activateRow(int index) {
    ItemRenderer* r = rendererAt(index);
    if (!r || !r->isTouchEnabled() || !isEnabled())
        return;
    // The order is selectionChanged if the selection moves, itemClicked, tapped(), then
    // itemActivated, which is dropped if a listener has deleted the list.
    QPointer<ListView> alive(this);
    rendererReleased(r, true);
    if (alive)
        Q_EMIT itemActivated(index);
}

void ListView::rendererHovered(ItemRenderer* renderer) {
    // One pointer, one hovered row, whatever order the enter and leave notices come in.
    for (ItemRenderer* r : rows_) {
        if (r != renderer)
            r->setHovered(false);
    }
}

void ListView::moveCaret(int index) {
    // Typed text is forgotten even when the caret stays where it is; type-ahead therefore has to
    // put its text back after each move.
    typed_.clear();
    if (index == caret_)
        return;
    if (ItemRenderer* old = rendererAt(caret_))
        old->setCaret(false);
    caret_ = (index >= 0 && index < count()) ? index : -1;
    if (ItemRenderer* now = rendererAt(caret_)) {
        now->setCaret(true);
        scrollToIndex(caret_);
    }
}

void ListView::keyMoveTo(int index) {
    moveCaret(index);
    ItemRenderer* r = rendererAt(caret_);
    // A row that ignores touches can hold the caret but is not selected; the selection then stays
    // on the earlier row.
    if (followCaret_ && r && r->isTouchEnabled() && isEnabled())
        setSelectedIndex(caret_);
}

int ListView::rowsPerPage() const {
    const int row = rowHeight_ > 0 ? rowHeight_ : (count() > 0 ? rowHeightFor(rendererAt(0)) : 0);
    // One row less than fits, so a page move keeps a row in common: a 400 pixel viewport with rows
    // of 40 gives 10 - 1 = 9. The result is at least 1, so the page keys still move in a very low
    // list. Without a fixed height the first row stands for all.
    return row > 0 ? std::max(1, viewport()->height() / row - 1) : 1;
}

int ListView::typeAheadMatch(const QString& typed, int from) const {
    for (int step = 0; step < count(); ++step) {
        // The search wraps around: with 5 rows and a start of 3 it tries 3, 4, 0, 1, 2. A start of
        // -1 counts as 0, and one just past the last row wraps to 0.
        const int i = (std::max(from, 0) + step) % count();
        const ItemRenderer* r = rendererAt(i);
        if (r && r->label().startsWith(typed, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void ListView::keyPressEvent(QKeyEvent* event) {
    if (count() == 0) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    // Without a caret the keys start from the selection; with neither, this is -1, which makes
    // Down go to row 0 and Enter do nothing.
    const int from = caret_ >= 0 ? caret_ : selected_;
    const int last = count() - 1;
    const QString text = event->text();
    // Space is kept out of type-ahead because it chooses a row below.
    if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Type-ahead: the typed text grows while a row from the caret on starts with it; a key that
        // matches nothing so grown starts again from the row after the caret.
        int match = typeAheadMatch(typed_ + text, from);
        // With Ada, Alan and Bob and the caret on Ada, "a" stays on Ada and "l" makes "al", which
        // finds Alan. Then "b" makes "alb", which nothing matches, so "b" alone is tried from Bob
        // on and found.
        if (match >= 0) {
            typed_ += text;
        } else {
            match = typeAheadMatch(text, from + 1);
            typed_ = match >= 0 ? text : QString();
        }
        if (match >= 0) {
            const QString kept = typed_;
            keyMoveTo(match);
            typed_ = kept;
        }
        return;
    }
    typed_.clear();
    switch (event->key()) {
    case Qt::Key_Down:
        keyMoveTo(std::min(last, from + 1));
        return;
    case Qt::Key_Up:
        keyMoveTo(std::max(0, from < 0 ? 0 : from - 1));
        return;
    case Qt::Key_Home:
        keyMoveTo(0);
        return;
    case Qt::Key_End:
        keyMoveTo(last);
        return;
    case Qt::Key_PageDown:
        keyMoveTo(std::min(last, std::max(from, 0) + rowsPerPage()));
        return;
    case Qt::Key_PageUp:
        keyMoveTo(std::max(0, from - rowsPerPage()));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activateRow(from);
        return;
    default:
        QScrollArea::keyPressEvent(event);
    }
}

void ListView::focusInEvent(QFocusEvent* event) {
    QScrollArea::focusInEvent(event);
    // A keyboard user sees where the arrows start: on the selected row, or the first. A list
    // whose selection follows the caret shows no caret on a row it has not selected.
    if (caret_ < 0 && count() > 0 && FocusRing::lastInputWasKey() && (!followCaret_ || selected_ >= 0))
        moveCaret(selected_ >= 0 ? selected_ : 0);
}

void ListView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
}

void ListView::changeEvent(QEvent* event) {
    // A disabled widget gets no mouse events, so a row held down at that moment could miss its
    // release and go on looking pressed.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        for (ItemRenderer* r : rows_)
            r->setPressed(false);
    }
    QScrollArea::changeEvent(event);
}

} // namespace platform
