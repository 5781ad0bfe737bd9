#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QSocketNotifier;

namespace pelmora {

// Starts a desktop program for the user and says once whether it took over: it did when it is
// still running after a short grace or ended in it with status 0; it did not when it could not be
// started or ended in it otherwise (a stale launcher, an opener with no handler). The program gets
// its arguments as a list, never through a shell, runs in a session of its own and is never
// stopped by us: it outlives the application.
class ProgramLaunch : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(bool tookOver)>;

    // How long a program that fails "at once" may take to do so; on the run loop's clock.
    static constexpr int graceMs = 3000;

    // Starts the program now; `done` runs later from the event loop, never within this call.
    static void start(const QString& program, const QStringList& arguments, Done done);

    ~ProgramLaunch() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    ProgramLaunch(qint64 pid, int pidFd, Done done);
    void report(bool tookOver);
    // Collects the exit status when the program has ended; true once it has.
    bool reap();
    void onExited();

    qint64 pid_;
    int pidFd_;
    Done done_;
    QSocketNotifier* notifier_ = nullptr;
    int pollTimer_ = 0;
};

} // namespace pelmora
