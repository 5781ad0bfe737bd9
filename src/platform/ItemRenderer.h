#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <QWidget>

class QPainter;

namespace trelix {
class Event;
}

namespace platform {

class ListView;

// One row of a ListView. It receives its data item and shows it; the list tells it whether it is
// selected, pressed, hovered or holds the keyboard caret. The default look draws a background for
// those states and the item's label text.
class ItemRenderer : public QWidget {
    Q_OBJECT
public:
    explicit ItemRenderer(QWidget* parent = nullptr);
    ~ItemRenderer() override;

    // Called by the list with the row's item; subclasses override to show more than the label.
    virtual void setData(const QVariant& item);
    QVariant data() const { return data_; }
    int itemIndex() const { return index_; }
    // The list that shows this row (nullptr once the list has let it go).
    ListView* list() const { return list_; }

    // The text of an item: a text as it stands, a record's "label" field, a number in decimals.
    static QString labelOf(const QVariant& item);
    QString label() const { return labelOf(data_); }

    bool isSelected() const { return selected_; }
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }
    bool hasCaret() const { return caret_; }
    // Whether any highlighting state is on (selected, pressed, hovered or caret).
    bool isHighlighted() const { return selected_ || pressed_ || hovered_ || caret_; }

    // A row that ignores touches can be neither pressed nor selected by the pointer.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }

    // Raises an application event from this row: it reaches the listeners of the row and, when it
    // bubbles, those of every widget above it (the list, the panel holding the list ...).
    void raiseEvent(const trelix::Event& event);

protected:
    // The row was tapped or picked with the keys, after the list's itemClicked; rows that raise
    // an application event do it here. The default does nothing.
    virtual void tapped();

public:
    // The colours of the default look.
    static QColor selectionColor() { return QColor(0x00, 0xB9, 0xE5); }
    static QColor pressedColor() { return QColor(0x00, 0x8E, 0xB0); }
    static QColor hoverColor() { return QColor(0x80, 0xD9, 0xF0); }

    QSize sizeHint() const override;

Q_SIGNALS:
    // Any of selected, pressed, hovered or caret changed.
    void lookChanged();

protected:
    // Called whenever the look's state changes; the default repaints.
    virtual void lookStateChanged();
    // The row's background for its current state; the default paint calls it first.
    void drawBackground(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class ListView;
    void setIndex(int index) { index_ = index; }
    void setSelected(bool on);
    void setPressed(bool on);
    void setHovered(bool on);
    void setCaret(bool on);
    void setList(ListView* list) { list_ = list; }

    ListView* list_ = nullptr;
    QVariant data_;
    int index_ = -1;
    bool selected_ = false;
    bool pressed_ = false;
    bool hovered_ = false;
    bool caret_ = false;
    bool touchEnabled_ = true;
};

} // namespace platform
