#include "pelmora/AlertBox.h"

#include "platform/AccessibleLabel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QWindow>
#include <algorithm>

namespace pelmora {

namespace {
// Break chances inside words too long for a line (web addresses), so that they wrap.
QString breakable(const QString& text, const QFontMetrics& metrics, int width) {
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QString out;
    qsizetype from = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        QString token = m.captured();
        if (metrics.horizontalAdvance(token) > width) {
            static const QRegularExpression after(QStringLiteral("([/.?&=_-])"));
            token.replace(after, QStringLiteral("\\1") + QChar(0x200B));
        }
        out += token;
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}
} // namespace

AlertBox::AlertBox(const QString& title, const QString& message, QWidget* parent)
    : QMessageBox(QMessageBox::NoIcon, title, message, QMessageBox::Ok, parent) {
    setObjectName(QStringLiteral("nativeAlert"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        platform::AccessibleLabel::mark(label);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { keepFocus(); });
    // A window manager may place the box late without the box hearing of it as a move (the
    // window system then reports a place the window had before): look again now and then.
    placeWatch_.setInterval(placeWatchInterval);
    connect(&placeWatch_, &QTimer::timeout, this, [this] { keepOverOwner(); });
}

AlertBox::AlertBox(const QString& title, const QString& message, const QStringList& choices,
                   std::function<void(int)> chosen, QWidget* parent)
    : AlertBox(title, message, parent) {
    if (choices.isEmpty())
        return;
    setStandardButtons(QMessageBox::NoButton); // deletes the "OK" made above
    QList<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const bool last = i + 1 == choices.size();
        QPushButton* b = addButton(choices[i], last ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        b->setObjectName(QStringLiteral("alertChoice%1").arg(i));
        buttons << b;
    }
    setDefaultButton(qobject_cast<QPushButton*>(buttons.first()));
    setEscapeButton(buttons.last());
    connect(this, &QMessageBox::buttonClicked, this,
            [buttons, chosen = std::move(chosen)](QAbstractButton* b) {
                const qsizetype index = buttons.indexOf(b);
                if (index >= 0 && chosen)
                    chosen(static_cast<int>(index));
            });
}

void AlertBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    fitToWindow();
    placeWatch_.start();
}

void AlertBox::hideEvent(QHideEvent* event) {
    placeWatch_.stop();
    QMessageBox::hideEvent(event);
}

bool AlertBox::event(QEvent* event) {
    // The message box sizes itself again on every layout request, from the screen's width rather
    // than the window's: a window manager's configure and activation events bring such requests
    // after the box was fitted, and the text went back to one line cut at the box's edge.
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible() && !fitting_)
        fitToWindow();
    // On a busy desktop the window manager may place the box after it was fitted, in a corner
    // of the screen away from the program's window: bring it back over the window.
    if ((event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) && isVisible())
        keepOverOwnerSoon();
    return handled;
}

void AlertBox::changeEvent(QEvent* event) {
    // The message box sizes itself again on a change of style or font (the window's style sheet
    // reaching it), back to one line; fit it once more when its text has taken the new style.
    QMessageBox::changeEvent(event);
    if (isVisible() && !fitting_)
        QMetaObject::invokeMethod(
            this, [this] { fitToWindow(); }, Qt::QueuedConnection);
}

void AlertBox::fitToWindow() {
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner)
        return;
    const int limit = owner->width() - 2 * sideMargin;
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || limit <= 0)
        return;
    const bool cut = !label->wordWrap() && label->sizeHint().width() > label->width();
    if (width() <= limit && !cut)
        return;
    const QScopedValueRollback guard(fitting_, true);
    // What the box needs around its text stays; the text gets the rest of the window's width.
    const int around = width() - label->width();
    const int textWidth = std::max(40, limit - around);
    label->setWordWrap(true);
    const QString shown = breakable(text(), label->fontMetrics(), textWidth);
    if (shown != label->text())
        label->setText(shown);
    label->setFixedWidth(textWidth);
    layout()->activate();
    const int h = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(limit) : sizeHint().height();
    setFixedSize(limit, std::max(h, minimumSizeHint().height()));
    centreOver(owner);
    // What the fitting asked of the layout is done: no request may size the box back.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

void AlertBox::centreOver(QWidget* owner) {
    const QPoint centre = owner->mapToGlobal(owner->rect().center());
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

bool AlertBox::liesOver(const QWidget* owner) const {
    // The places the window system last reported, which are where the windows are: a widget keeps
    // the place it last asked for even when the window manager put its window elsewhere.
    const QWindow* boxWindow = windowHandle();
    const QWindow* ownerWindow = owner->windowHandle();
    if (!boxWindow || !ownerWindow)
        return true;
    const QRect window = ownerWindow->geometry();
    const QRect box = boxWindow->geometry();
    // Its middle over the window, and its sides within the window's wherever the box is narrower.
    const bool within =
        box.width() > window.width() || (box.left() >= window.left() && box.right() <= window.right());
    return window.contains(box.center()) && within;
}

void AlertBox::keepOverOwnerSoon() {
    // Judged once the events at hand are handled, on the place the box has then: the window
    // manager's late notices of an old place come in bursts and count as one.
    if (recentring_)
        return;
    recentring_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            recentring_ = false;
            keepOverOwner();
        },
        Qt::QueuedConnection);
}

void AlertBox::keepOverOwner() {
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QWindow* boxWindow = windowHandle();
    if (!owner || !boxWindow || !isVisible() || liesOver(owner))
        return;
    // A few tries only: a window manager that insists on its own place keeps it.
    if (replacements_ >= maxReplacements) {
        placeWatch_.stop();
        return;
    }
    ++replacements_;
    // Asked of the window itself: the widget may believe it is already there.
    const QRect window = owner->windowHandle() ? owner->windowHandle()->geometry() : owner->geometry();
    boxWindow->setPosition(window.center() - QPoint(boxWindow->width() / 2, boxWindow->height() / 2));
}

void AlertBox::keepFocus() {
    // The window behind is blocked while the alert is up: a click there must not take the keys.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!isVisible() || !owner || QGuiApplication::focusWindow() != owner->windowHandle())
        return;
    // After the click's own activation has been handled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible()) {
                raise();
                activateWindow();
            }
        },
        Qt::QueuedConnection);
}

} // namespace pelmora
