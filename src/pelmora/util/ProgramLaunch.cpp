/*
 * Spawns a program and turns its fate into a single callback. After the spawn, a heap object
 * watches the child through a notifier on a process descriptor or, without one, through a polling
 * timer; both lead to reap, which collects the exit status. The grace timer and reap compete to
 * call report, and the first one gives the answer. The object outlives the grace so that the child
 * is still collected when it ends, and then deletes itself. Its parent is the application object,
 * which must exist before start is called.
 */
#include "pelmora/util/ProgramLaunch.h"

#include "trelix/util/RunLoop.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

Q_LOGGING_CATEGORY(lcLaunch, "pelmora.launch")

namespace pelmora {

namespace {
// Without a process descriptor (an old kernel) the program's end is looked for this often.
constexpr int pollMs = 250;

// The descriptor becomes readable when the process ends; -1 sends the constructor to polling
// instead.
int openPidFd(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    errno = ENOSYS;
    return -1;
#endif
}

// Spawns the program with our environment, stdin from /dev/null, in a session of its own and with
// the usual signal dispositions; returns its id, or -1 with errno set.
pid_t spawn(const QString& program, const QStringList& arguments) {
    std::vector<QByteArray> owned;
    owned.push_back(QFile::encodeName(program));
    for (const QString& a : arguments)
        owned.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : owned)
        argv.push_back(a.data());
    // posix_spawn needs a null-terminated array; its pointers refer into owned, which must stay
    // unchanged until the spawn.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    flags |= POSIX_SPAWN_SETSID;
#endif
    posix_spawnattr_setflags(&attributes, flags);
    sigset_t none;
    // The new program would inherit our blocked and ignored signals; an empty mask and default
    // dispositions prevent that.
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : {SIGPIPE, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGCHLD, SIGUSR1, SIGUSR2})
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attributes, &defaults);

    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) {
        // posix_spawn returns its error rather than setting errno; it is stored after the clean-up
        // calls, which could overwrite it.
        errno = rc;
        return -1;
    }
    return pid;
}
} // namespace

void ProgramLaunch::start(const QString& program, const QStringList& arguments, Done done) {
    const pid_t pid = spawn(program, arguments);
    if (pid < 0) {
        const int error = errno;
        qCWarning(lcLaunch) << "program did not start:" << program << std::strerror(error);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done = std::move(done)] { done(false); }, Qt::QueuedConnection);
        return;
    }
    auto* launch = new ProgramLaunch(pid, openPidFd(pid), std::move(done));
    // The object may have deleted itself before the grace is over; the guard is then null.
    QPointer<ProgramLaunch> guard(launch);
    trelix::RunLoop::current().startTimer(graceMs, [guard] {
        if (guard)
            guard->report(true);
    });
}

ProgramLaunch::ProgramLaunch(qint64 pid, int pidFd, Done done)
    : QObject(QCoreApplication::instance()), pid_(pid), pidFd_(pidFd), done_(std::move(done)) {
    if (pidFd_ >= 0) {
        notifier_ = new QSocketNotifier(pidFd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &ProgramLaunch::onExited);
        return;
    }
    // No descriptor to wait on: look now and then until it has ended.
    pollTimer_ = startTimer(pollMs);
}

void ProgramLaunch::timerEvent(QTimerEvent*) {
    reap();
}

ProgramLaunch::~ProgramLaunch() {
    if (pidFd_ >= 0)
        ::close(pidFd_);
}

void ProgramLaunch::report(bool tookOver) {
    if (!done_)
        return;
    // Moved out before the call, so a second report, even from within the callback, finds nothing
    // to run.
    Done done = std::move(done_);
    done_ = nullptr;
    done(tookOver);
}

bool ProgramLaunch::reap() {
    int status = 0;
    const pid_t got = ::waitpid(static_cast<pid_t>(pid_), &status, WNOHANG);
    if (got == 0)
        return false;
    // Collected elsewhere (got < 0): it has ended, how is not known; it is given the benefit.
    const bool ok = got < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (!ok && done_) {
        if (WIFSIGNALED(status))
            qCWarning(lcLaunch) << "program ended at once by signal" << WTERMSIG(status);
        else
            qCWarning(lcLaunch) << "program ended at once with exit status" << WEXITSTATUS(status);
    }
    report(ok);
    // The descriptor stays readable after the exit and would fire again before the deferred
    // deletion.
    if (notifier_)
        notifier_->setEnabled(false);
    if (pollTimer_)
        killTimer(pollTimer_);
    pollTimer_ = 0;
    deleteLater();
    return true;
}

void ProgramLaunch::onExited() {
    reap();
}

} // namespace pelmora
