#pragma once

#include <QScrollArea>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <vector>

class QVBoxLayout;

namespace platform {

class ItemRenderer;

// A vertical list of rows drawn by row renderers, with at most one selected row. It scrolls with
// kinetic touch scrolling, or, in its non-scrolling mode, grows to the height of all its rows.
class ListView : public QScrollArea {
    Q_OBJECT
public:
    using RendererFactory = std::function<ItemRenderer*(QWidget* parent)>;

    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // How rows are made; the default makes plain label rows. Rebuilds the rows.
    void setItemRenderer(RendererFactory factory);

    // The items shown. The selection is kept when the new items equal the old ones and cleared
    // otherwise.
    void setData(const QVariantList& items);
    QVariantList data() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    QVariant itemAt(int index) const;

    // -1 when nothing is selected. Setting an index out of range clears the selection.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    QVariant selectedItem() const;
    void clearSelection() { setSelectedIndex(-1); }

    // Gives one row a new item: only its renderer is told, the other rows and the selection stay.
    // An index out of range changes nothing and returns false.
    bool updateRow(int index, const QVariant& item);

    // Non-scrolling mode: no scroll bars, no kinetic scrolling, and the list's height is the height
    // of all its rows (or of requestedMinRowCount rows, when that is more).
    void setScrollingEnabled(bool enabled);
    bool isScrollingEnabled() const { return scrolling_; }
    void setRequestedMinRowCount(int rows);
    int requestedMinRowCount() const { return minRows_; }

    // Whether the keys that move the caret also select the row they reach, as in a list box of
    // one choice (off by default: the caret moves and Enter, Return or Space choose).
    void setSelectionFollowsCaret(bool follows) { followCaret_ = follows; }
    bool selectionFollowsCaret() const { return followCaret_; }

    // Fixed row height in pixels; 0 (the default) uses each renderer's size hint.
    void setRowHeight(int height);
    int rowHeight() const { return rowHeight_; }

    ItemRenderer* rendererAt(int index) const;
    // Chooses a row as a tap and a key would (not for rows that ignore touches): selects it and
    // reports itemClicked and itemActivated.
    void activateRow(int index);
    // The row holding the keyboard caret, -1 for none.
    int caretIndex() const { return caret_; }
    // A row's rectangle in viewport coordinates, and the row under a viewport point (-1 for none).
    QRect visualRect(int index) const;
    int indexAt(QPoint viewportPos) const;
    void scrollToIndex(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The selected row changed (by the user or by the program); -1 when cleared.
    void selectionChanged(int index);
    // The user tapped a row (after any change of selection), also when it was already selected.
    void itemClicked(int index, const QVariant& item);
    // The user chose a row by key (Enter, Return or Space) or through the accessibility interface,
    // after the tap it counts as; also when it was already selected.
    void itemActivated(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ItemRenderer;
    void rendererPressed(ItemRenderer* renderer);
    void rendererReleased(ItemRenderer* renderer, bool inside);
    void rendererHovered(ItemRenderer* renderer);
    void rebuild();
    void updateHeight();
    int contentHeight() const;
    int rowHeightFor(const ItemRenderer* renderer) const;
    void moveCaret(int index);
    // Moves the caret by a key, and the selection with it when it follows the caret.
    void keyMoveTo(int index);
    // The next row from the caret whose label starts with the typed text, -1 for none.
    int typeAheadMatch(const QString& typed, int from) const;
    int rowsPerPage() const;

    RendererFactory factory_;
    QVariantList items_;
    std::vector<ItemRenderer*> rows_;
    QWidget* body_ = nullptr;
    QVBoxLayout* bodyLayout_ = nullptr;
    int selected_ = -1;
    int caret_ = -1;
    int rowHeight_ = 0;
    int minRows_ = 0;
    bool scrolling_ = true;
    bool followCaret_ = false;
    // What has been typed since the caret last moved otherwise; it grows while rows match it.
    QString typed_;
};

} // namespace platform
