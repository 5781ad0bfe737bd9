#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace platform {

// A pop-up anchored at a control, pointing at it with an arrow, laid on the stage's overlay (or the
// anchor's window when there is no stage). While open it watches pointer presses in its window:
// a press outside its bounds goes to pressedOutside(). A modal callout also keeps every press and
// key from reaching anything else in that window. Escape (or a device's back key) closes it
// without committing. Opening moves the keyboard focus into its content; closing gives it back to
// where it was (the anchor, when the anchor was used to open it).
class Callout : public QWidget {
    Q_OBJECT
public:
    enum class ArrowSide { None, Top, Bottom, Left, Right };

    // The parent owns the callout; while open the callout is laid on the overlay and comes back to
    // its parent when closed.
    explicit Callout(QWidget* parent = nullptr);
    ~Callout() override;

    // The widget shown inside; the callout takes ownership and deletes the previous one.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    // Gives the content up without deleting it; the caller becomes its owner (it is left unparented).
    QWidget* takeContent();
    // The content's size; by default the content's size hint.
    void setContentSize(QSize size);

    // Opens (or moves, when open) next to `anchor`. A null anchor is refused and returns false.
    bool open(QWidget* anchor, bool modal = false);
    // Closes; `commit` tells listeners whether the user's choice stands. Nothing when closed.
    void close(bool commit = true);
    bool isOpen() const { return open_; }
    bool isModal() const { return modal_; }
    QWidget* anchor() const { return anchor_; }

    // "auto": below the anchor, or above when there is no room below, centred on it;
    // "after": to the right of the anchor; "before": to its left. A side without room gives way to
    // the other side, then to "auto". Other texts count as "auto".
    void setHorizontalPosition(const QString& position);
    QString horizontalPosition() const { return horizontalPosition_; }

    ArrowSide arrowSide() const { return arrowSide_; }
    // The arrow's tip in the coordinates of the callout's parent while open.
    QPoint arrowTip() const;
    static constexpr int arrowSize = 12;
    static constexpr int frameMargin = 6;

Q_SIGNALS:
    void opened();
    void closed(bool commit);

protected:
    // A press landed outside the callout while open (stage coordinates of the overlay). The default
    // closes without committing.
    virtual void pressedOutside(QPoint position);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void reposition();
    QWidget* hostFor(QWidget* anchor) const;
    QSize wantedContentSize() const;
    void keepLookOf(QWidget* host);
    void detach();

    QPointer<QWidget> content_;
    QPointer<QWidget> anchor_;
    QMetaObject::Connection anchorGone_;
    QPointer<QWidget> owner_;
    QPointer<QWidget> host_;
    QPointer<QWidget> previousFocus_;
    QPointer<QWidget> blocker_;
    QString horizontalPosition_ = QStringLiteral("auto");
    QSize contentSize_;
    ArrowSide arrowSide_ = ArrowSide::None;
    QPoint arrowTip_;
    QRect bodyRect_;
    bool open_ = false;
    bool modal_ = false;
};

} // namespace platform
