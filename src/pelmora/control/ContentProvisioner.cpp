#include "pelmora/control/ContentProvisioner.h"

#include "pelmora/model/Query.h"
#include "pelmora/util/TimerUtil.h"
#include "pelmora/views/popups/Alert.h"
#include "platform/SafeFile.h"
#include "trelix/sqlite/SQLiteFileCheck.h"
#include "trelix/util/RunLoop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcProvision, "pelmora.provision")

namespace pelmora {

namespace {
const QString versionKey = QStringLiteral("isVersion13");
constexpr qint64 chunkSize = 256 * 1024;

void writeVersionFlag(const QString& settingsFile, bool value) {
    // The store rewrites its file whole: a link there is dropped rather than written through, and a
    // file this user may not write (it holds only this flag) makes way for a fresh one.
    if (!platform::SafeFile::clearForRewrite(settingsFile))
        qCWarning(lcProvision) << "the settings file is in the way and cannot be replaced";
    QSettings store(settingsFile, QSettings::IniFormat);
    store.setValue(versionKey, value);
    store.sync();
    if (store.status() != QSettings::NoError)
        qCWarning(lcProvision) << "the content flag could not be written";
}

// The directory entry of a renamed file is durable only once its folder is flushed too.
void syncFolderOf(const QString& path) {
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool removeEntry(const QString& path) {
    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink())
        return true;
    // A folder in a database file's place is removed only when empty: nothing in it is ours to lose.
    if (entry.isDir() && !entry.isSymLink())
        return QDir().rmdir(path);
    return QFile::remove(path);
}
} // namespace

// Lives as long as the copy's posted report, which must be dropped once the provisioner is gone.
struct ContentProvisioner::Shared {
    std::atomic<bool> stop{false};
    bool alive = true; // user-interface thread only
};

ContentProvisioner::ContentProvisioner(Files files)
    : files_(std::move(files)), copy_(&ContentProvisioner::copyFile), shared_(std::make_shared<Shared>()) {}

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

std::vector<std::string> ContentProvisioner::defaultTables() {
    return Query::contentTables();
}

QString ContentProvisioner::temporaryName(const QString& workingCopy) {
    return workingCopy + QStringLiteral(".part");
}

bool ContentProvisioner::readVersionFlag(const QString& settingsFile) {
    // A link is no store of ours: what it points to says nothing about the working copy.
    if (platform::SafeFile::isLink(settingsFile))
        return false;
    const QSettings store(settingsFile, QSettings::IniFormat);
    return store.value(versionKey).toBool();
}

bool ContentProvisioner::removeDatabase(const QString& path) {
    bool removed = true;
    // The engine's rollback journal and write-ahead log with its index, should they exist.
    for (const QString& name : {path, path + QStringLiteral("-journal"), path + QStringLiteral("-wal"),
                                path + QStringLiteral("-shm")})
        removed = removeEntry(name) && removed;
    return removed;
}

ContentProvisioner::State ContentProvisioner::start(std::function<void()> onReady) {
    if (state_ != State::Idle)
        return state_;
    onReady_ = std::move(onReady);
    // The engine's journals are never links: one would lead its writes into another file.
    for (const char* companion : {"-journal", "-wal", "-shm"})
        platform::SafeFile::removeLink(files_.workingCopy + QLatin1String(companion));
    const bool flag = readVersionFlag(files_.settingsFile);
    const QFileInfo working(files_.workingCopy);
    if (!flag && working.exists()) {
        if (!removeDatabase(files_.workingCopy)) {
            fail(QStringLiteral("the outdated working copy could not be deleted"));
            return state_;
        }
    } else if (flag && working.exists()) {
        // Checked before it is trusted: a damaged copy would fail every query from now on.
        const auto verdict = checkWorkingCopy();
        if (verdict) {
            state_ = State::Ready;
            if (onReady_)
                onReady_();
            return state_;
        }
        qCWarning(lcProvision) << "the working copy is damaged and is copied again:"
                               << verdict.problem.c_str();
        if (!removeDatabase(files_.workingCopy)) {
            fail(QStringLiteral("the damaged working copy could not be deleted"));
            return state_;
        }
    }
    startCopy();
    return state_;
}

trelix::SQLiteFileCheck::Result ContentProvisioner::checkWorkingCopy() const {
    using trelix::SQLiteFileCheck;
    const auto toPath = [](const QString& p) { return QFile::encodeName(p).toStdString(); };
    if (!platform::SafeFile::isOwnWritableFile(files_.workingCopy))
        return {false, "not a file this user owns and may write"};
    // Its tables' columns against the shipped file's: one schema query on each file. Should the
    // shipped file not answer, the copy is judged by its tables' names alone.
    SQLiteFileCheck::Columns shippedColumns;
    const auto shipped =
        SQLiteFileCheck::readColumns(toPath(files_.shipped), files_.requiredTables, shippedColumns);
    if (!shipped)
        qCWarning(lcProvision) << "the shipped file's columns cannot be read:" << shipped.problem.c_str();
    return SQLiteFileCheck::check(toPath(files_.workingCopy), files_.requiredTables,
                                  SQLiteFileCheck::Access::ReadWrite, shipped ? &shippedColumns : nullptr);
}

void ContentProvisioner::startCopy() {
    // The flag stands for a sound working copy: a copy cut off now must not leave it set.
    if (readVersionFlag(files_.settingsFile))
        writeVersionFlag(files_.settingsFile, false);

    QDir().mkpath(QFileInfo(files_.workingCopy).absolutePath());
    const QString part = temporaryName(files_.workingCopy);
    // Journals left beside an earlier file of either name would be rolled into the new one.
    if (!removeDatabase(files_.workingCopy) || !removeDatabase(part)) {
        fail(QStringLiteral("an earlier working copy or its journal could not be deleted"));
        return;
    }

    TimerUtil::start(QStringLiteral("copy files ..."));
    state_ = State::Copying;
    trelix::RunLoop* loop = &trelix::RunLoop::current();
    std::shared_ptr<Shared> shared = shared_;
    worker_ = std::thread([this, loop, shared, files = files_, part, copy = copy_] {
        const auto toPath = [](const QString& p) { return QFile::encodeName(p).toStdString(); };
        using trelix::SQLiteFileCheck;
        Outcome outcome = Outcome::Copied;
        std::string problem;
        if (auto shipped = SQLiteFileCheck::check(toPath(files.shipped), files.requiredTables,
                                                  SQLiteFileCheck::Access::ReadOnly);
            !shipped) {
            outcome = Outcome::ShippedBroken;
            problem = shipped.problem;
        } else if (!copy(files.shipped, part, shared->stop)) {
            outcome = Outcome::CopyFailed;
        } else if (auto copied = SQLiteFileCheck::check(toPath(part), files.requiredTables); !copied) {
            outcome = Outcome::CopyBroken;
            problem = copied.problem;
        } else if (std::rename(toPath(part).c_str(), toPath(files.workingCopy).c_str()) != 0) {
            outcome = Outcome::NotPlaced;
        } else {
            syncFolderOf(files.workingCopy);
        }
        if (outcome != Outcome::Copied)
            removeDatabase(part);
        if (shared->stop)
            return;
        trelix::RunLoop::postIfAlive(loop, [this, shared, outcome, problem] {
            if (!shared->alive)
                return;
            // Handled once: by the gate, or earlier by finishPending.
            pending_ = [this, outcome, problem] { onCopied(outcome, problem); };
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
}

void ContentProvisioner::finishPending() {
    if (!pending_)
        return;
    const std::function<void()> completion = std::move(pending_);
    pending_ = nullptr;
    completion();
}

void ContentProvisioner::onCopied(Outcome outcome, const std::string& problem) {
    if (worker_.joinable())
        worker_.join();
    const QString detail = QString::fromStdString(problem);
    switch (outcome) {
    case Outcome::Copied:
        break;
    case Outcome::ShippedBroken:
        fail(QStringLiteral("the shipped content database is damaged and was not copied: %1").arg(detail));
        return;
    case Outcome::CopyFailed:
        fail(QStringLiteral("the shipped content database could not be copied"));
        return;
    case Outcome::CopyBroken:
        fail(QStringLiteral("the copy of the content database is damaged: %1").arg(detail));
        return;
    case Outcome::NotPlaced:
        fail(QStringLiteral("the copy could not be renamed over the working copy"));
        return;
    }
    TimerUtil::stop(QStringLiteral("files copied:"));
    // Written only after the rename: the flag never stands for a copy that is not in place.
    writeVersionFlag(files_.settingsFile, true);
    state_ = State::Ready;
    if (onReady_)
        onReady_();
}

void ContentProvisioner::fail(const QString& what) {
    qCWarning(lcProvision).noquote() << what;
    state_ = State::Failed;
    Alert::show(failureTitle(), failureMessage());
}

bool ContentProvisioner::copyFile(const QString& from, const QString& to, const std::atomic<bool>& stop) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // A new file of its own: an entry left at that name, a link above all, is refused.
    const int fd = platform::SafeFile::openNew(to);
    if (fd < 0)
        return false;
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        QFile::remove(to);
        return false;
    }
    bool ok = true;
    while (ok && !in.atEnd()) {
        if (stop) {
            ok = false;
            break;
        }
        const QByteArray chunk = in.read(chunkSize);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    // On disk before it is renamed into place, so that a power cut cannot leave a short copy there.
    ok = ok && in.error() == QFileDevice::NoError && out.flush() && ::fsync(out.handle()) == 0;
    out.close();
    ok = ok && out.error() == QFileDevice::NoError;
    if (!ok)
        QFile::remove(to);
    return ok;
}

} // namespace pelmora
