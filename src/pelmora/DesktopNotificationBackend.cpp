#include "pelmora/DesktopNotificationBackend.h"

#include "pelmora/AlertBox.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/MailComposerLauncher.h"
#include "pelmora/util/MailDraft.h"
#include "platform/SafeFile.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <vector>

Q_LOGGING_CATEGORY(lcDesktopMail, "pelmora.notification.desktop")

namespace pelmora {

namespace {
// Drafts older than this are left to nobody: the mail program has long read them.
constexpr qint64 draftLifetimeSecs = 24 * 60 * 60;

// Prefers the active window, then the first visible top-level window that is not a message box.
// Null means that no such window exists, which alert() takes as the sign to look at the stage.
QWidget* alertParent() {
    // Never another alert: closing that one would take this one with it.
    QWidget* active = QApplication::activeWindow();
    // Climbs out of stacked alerts: from a box over a box over the main window, two steps reach
    // the main window. A box without a parent ends the climb with null.
    while (active && qobject_cast<QMessageBox*>(active))
        active = active->parentWidget() ? active->parentWidget()->window() : nullptr;
    if (active)
        return active;
    // Reached also when the application has no active window, for instance while another program
    // has the focus.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->isVisible() && w->isWindow() && !qobject_cast<QMessageBox*>(w))
            return w;
    }
    return nullptr;
}

// Drafts hold patient data: the folder and every file in it are the user's alone.
constexpr QFileDevice::Permissions ownerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Alerts raised before the stage is on screen (a failure at start-up) wait for it, so that they open
// over it and modal to it, not unparented and possibly behind it. They open in the order raised.
class AlertsAwaitingStage : public QObject {
public:
    static void add(platform::Stage* stage, QMessageBox* box) {
        AlertsAwaitingStage* waiting = nullptr;
        // The queue lives as a child of the stage, so later alerts find the same one and keep
        // their order. The class has no Q_OBJECT, hence dynamic_cast and not qobject_cast.
        for (QObject* child : stage->children()) {
            if (auto* w = dynamic_cast<AlertsAwaitingStage*>(child))
                waiting = w;
        }
        if (!waiting)
            waiting = new AlertsAwaitingStage(stage);
        waiting->boxes_.push_back(box);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Show) {
            // The list is emptied before any box opens: deleteLater() acts only later, and another
            // show event until then must not open the boxes twice.
            const auto boxes = std::move(boxes_);
            for (const QPointer<QMessageBox>& box : boxes) {
                // Null if the box was destroyed while it waited.
                if (box)
                    box->open();
            }
            deleteLater();
        }
        // The event is only observed; the stage still has to handle its own showing.
        return false;
    }

private:
    explicit AlertsAwaitingStage(platform::Stage* stage) : QObject(stage) { stage->installEventFilter(this); }
    std::vector<QPointer<QMessageBox>> boxes_;
};

void removeOldDraftsIn(const QDir& outbox) {
    const QDateTime limit = QDateTime::currentDateTime().addSecs(-draftLifetimeSecs);
    const auto files = outbox.entryInfoList({QStringLiteral("*.eml"), QStringLiteral("*.html")}, QDir::Files);
    for (const QFileInfo& f : files) {
        // Strictly older: at 10:00 today a draft last modified at 10:00 yesterday stays, one from
        // 09:59 goes.
        if (f.lastModified() < limit)
            QFile::remove(f.absoluteFilePath());
    }
}
} // namespace

void DesktopNotificationBackend::removeOldDrafts() {
    const QDir outbox(outboxDir());
    // Nothing is created here; the folder first appears when a draft is written.
    if (outbox.exists())
        removeOldDraftsIn(outbox);
}

QString DesktopNotificationBackend::outboxDir() {
    return QDir(AppPaths::storageDir()).absoluteFilePath(QStringLiteral("outbox"));
}

QString DesktopNotificationBackend::writeDraft(const QString& subject, const QString& message) {
    QDir outbox(outboxDir());
    // A link in the outbox's place would take the drafts, and the mode change, to its target.
    if (!platform::SafeFile::removeLink(outbox.absolutePath()) || !outbox.mkpath(QStringLiteral(".")) ||
        !QFile::setPermissions(outbox.absolutePath(), ownerOnlyFolder)) {
        qCWarning(lcDesktopMail) << "the outbox folder could not be made private";
        return {};
    }
    removeOldDraftsIn(outbox);
    const QDateTime now = QDateTime::currentDateTime();
    QString name = QStringLiteral("rascunho-%1.eml").arg(now.toString(QStringLiteral("yyyyMMdd-hhmmsszzz")));
    for (int n = 2; outbox.exists(name); ++n)
        name = QStringLiteral("rascunho-%1-%2.eml")
                   .arg(now.toString(QStringLiteral("yyyyMMdd-hhmmsszzz")))
                   .arg(n);
    const QString path = outbox.absoluteFilePath(name);
    QString error;
    // A new file (0600) that refuses any entry at its name, a link included; a full disk leaves none.
    if (!platform::SafeFile::create(path, MailDraft(subject, message).toBytes(now), &error)) {
        qCWarning(lcDesktopMail) << "the draft could not be written:" << error;
        return {};
    }
    return path;
}

void DesktopNotificationBackend::sendMail(const QString& subject, const QString& message,
                                          MailHandedOver handedOver) {
    const QString path = writeDraft(subject, message);
    if (path.isEmpty()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [handedOver] { handedOver(MailOutcome::NotWritten); },
            Qt::QueuedConnection);
        return;
    }
    MailComposerLauncher::open(subject, message, path, [handedOver](MailComposerLauncher::Way way) {
        handedOver(way != MailComposerLauncher::Way::None ? MailOutcome::Taken : MailOutcome::NoComposer);
    });
}

namespace {
// Opens the box over the window in front; before the stage is on screen, once it is.
void openAlertBox(const std::function<AlertBox*(QWidget* parent)>& make) {
    QWidget* parent = alertParent();
    platform::Stage* waitFor = nullptr;
    if (!parent) {
        platform::Stage* stage = platform::Stage::instance();
        if (stage && !stage->isVisible())
            parent = waitFor = stage;
    }
    AlertBox* box = make(parent);
    if (waitFor) {
        AlertsAwaitingStage::add(waitFor, box);
        return;
    }
    box->open();
}
} // namespace

void DesktopNotificationBackend::alert(const QString& title, const QString& message) {
    openAlertBox([&](QWidget* parent) { return new AlertBox(title, message, parent); });
}

void DesktopNotificationBackend::choose(const QString& title, const QString& message,
                                        const QStringList& choices, Chosen chosen) {
    openAlertBox(
        [&](QWidget* parent) { return new AlertBox(title, message, choices, std::move(chosen), parent); });
}

} // namespace pelmora
