/*
 * Shows a short confirmation label after a copy and hides it again by timer. The hand-off's copied
 * signal leads to showCopied, which shows the label, raises an accessibility alert and starts a
 * timer on the current run loop. timing_ tells whether timer_ still names a running timer, and
 * both the destructor and a repeated copy cancel by that pair. followMail keeps no state in the
 * notice: it binds a mail button to the hand-off directly.
 */
#include "pelmora/views/components/CopiedNotice.h"

#include "pelmora/views/components/FormStyle.h"
#include "pelmora/views/components/ResultHandOff.h"
#include "trelix/util/RunLoop.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace pelmora {

namespace {
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Returning null for any other object lets Qt go on to its other factories.
QAccessibleInterface* noticeFactory(const QString&, QObject* object) {
    if (auto* notice = qobject_cast<CopiedNotice*>(object))
        return new NoticeAccessible(notice);
    return nullptr;
}
} // namespace

CopiedNotice::CopiedNotice(ResultHandOff* handOff, QWidget* parent) : QLabel(parent) {
    // A function-local static runs its initialiser once, so any number of notices install a single
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(&noticeFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("lblCopied"));
    setText(ResultHandOff::COPIED);
    setAccessibleName(ResultHandOff::COPIED);
    setStyleSheet(FormStyle::title(16));
    QSizePolicy keepRoom = sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    setSizePolicy(keepRoom);
    hide();
    connect(handOff, &ResultHandOff::copied, this, &CopiedNotice::showCopied);
}

CopiedNotice::~CopiedNotice() {
    if (timing_ && trelix::RunLoop::hasCurrent())
        trelix::RunLoop::current().cancelTimer(timer_);
}

void CopiedNotice::showCopied() {
    // A second copy after 3000 ms thus hides the notice at 7000 ms, not at 4000.
    if (timing_)
        trelix::RunLoop::current().cancelTimer(timer_);
    // Hidden first, so that a second copy is announced again.
    hide();
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    const QPointer<CopiedNotice> self(this);
    timing_ = true;
    timer_ = trelix::RunLoop::current().startTimer(shownMs, [self] {
        if (!self)
            return;
        self->timing_ = false;
        self->hide();
    });
}

void CopiedNotice::followMail(QAbstractButton* mail, ResultHandOff* handOff) {
    QObject::connect(handOff, &ResultHandOff::mailUnderWayChanged, mail, [mail](bool underWay) {
        if (underWay) {
            // Read before disabling, because a disabled widget loses the keyboard focus.
            mail->setProperty("focusBeforeHandOff", mail->hasFocus());
            mail->setEnabled(false);
            return;
        }
        mail->setEnabled(true);
        // Behind an alert this only marks it: it gets the keys when its window is active again.
        if (mail->property("focusBeforeHandOff").toBool())
            mail->setFocus(Qt::OtherFocusReason);
    });
    // Covers a mail already under way when the button is connected.
    mail->setEnabled(!handOff->mailUnderWay());
}

} // namespace pelmora
