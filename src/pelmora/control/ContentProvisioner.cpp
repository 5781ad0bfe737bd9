#include "pelmora/control/ContentProvisioner.h"

#include "pelmora/util/TimerUtil.h"
#include "pelmora/views/popups/Alert.h"
#include "trelix/util/RunLoop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>

Q_LOGGING_CATEGORY(lcProvision, "pelmora.provision")

namespace pelmora {

namespace {
const QString versionKey = QStringLiteral("isVersion13");
constexpr qint64 chunkSize = 256 * 1024;
} // namespace

// Lives as long as the copy's posted report, which must be dropped once the provisioner is gone.
struct ContentProvisioner::Shared {
    std::atomic<bool> stop{false};
    bool alive = true; // user-interface thread only
};

ContentProvisioner::ContentProvisioner(Files files)
    : files_(std::move(files)), shared_(std::make_shared<Shared>()) {}

ContentProvisioner::~ContentProvisioner() {
    shared_->stop = true;
    if (worker_.joinable())
        worker_.join();
    shared_->alive = false;
}

QString ContentProvisioner::failureTitle() {
    return QStringLiteral("Aviso");
}

QString ContentProvisioner::failureMessage() {
    return QStringLiteral(
        "Não foi possível preparar o conteúdo do aplicativo. Feche e abra o aplicativo novamente.");
}

bool ContentProvisioner::readVersionFlag(const QString& settingsFile) {
    const QSettings store(settingsFile, QSettings::IniFormat);
    return store.value(versionKey).toBool();
}

ContentProvisioner::State ContentProvisioner::start(std::function<void()> onReady) {
    if (state_ != State::Idle)
        return state_;
    onReady_ = std::move(onReady);
    QFile working(files_.workingCopy);
    if (!readVersionFlag(files_.settingsFile) && working.exists() && !working.remove()) {
        fail("the outdated working copy could not be deleted");
        return state_;
    }
    if (working.exists()) {
        state_ = State::Ready;
        if (onReady_)
            onReady_();
        return state_;
    }

    // The flag stands for a complete working copy: a copy cut off now must not leave it set.
    if (readVersionFlag(files_.settingsFile)) {
        QSettings store(files_.settingsFile, QSettings::IniFormat);
        store.setValue(versionKey, false);
        store.sync();
    }

    TimerUtil::start(QStringLiteral("copy files ..."));
    state_ = State::Copying;
    QDir().mkpath(QFileInfo(files_.workingCopy).absolutePath());
    trelix::RunLoop* loop = &trelix::RunLoop::current();
    std::shared_ptr<Shared> shared = shared_;
    const QString from = files_.shipped;
    const QString to = files_.workingCopy;
    worker_ = std::thread([this, loop, shared, from, to] {
        const bool ok = copyFile(from, to, shared->stop);
        if (shared->stop)
            return;
        trelix::RunLoop::postIfAlive(loop, [this, shared, ok] {
            if (!shared->alive)
                return;
            // Handled once: by the gate, or earlier by finishPending.
            pending_ = [this, ok] { onCopied(ok); };
            auto completion = [this, shared] {
                if (shared->alive)
                    finishPending();
            };
            if (gate_)
                gate_(std::move(completion));
            else
                completion();
        });
    });
    return state_;
}

void ContentProvisioner::finishPending() {
    if (!pending_)
        return;
    const std::function<void()> completion = std::move(pending_);
    pending_ = nullptr;
    completion();
}

void ContentProvisioner::onCopied(bool ok) {
    if (worker_.joinable())
        worker_.join();
    if (!ok) {
        fail("the shipped content database could not be copied");
        return;
    }
    TimerUtil::stop(QStringLiteral("files copied:"));
    QSettings store(files_.settingsFile, QSettings::IniFormat);
    store.setValue(versionKey, true);
    store.sync();
    if (store.status() != QSettings::NoError)
        qCWarning(lcProvision) << "the content flag could not be written; the next start copies again";
    state_ = State::Ready;
    if (onReady_)
        onReady_();
}

void ContentProvisioner::fail(const char* what) {
    qCWarning(lcProvision) << what;
    state_ = State::Failed;
    Alert::show(failureTitle(), failureMessage());
}

bool ContentProvisioner::copyFile(const QString& from, const QString& to, const std::atomic<bool>& stop) {
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = true;
    while (ok && !in.atEnd()) {
        if (stop) {
            ok = false;
            break;
        }
        const QByteArray chunk = in.read(chunkSize);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && in.error() == QFileDevice::NoError && out.flush();
    out.close();
    if (!ok)
        out.remove();
    return ok;
}

} // namespace pelmora
