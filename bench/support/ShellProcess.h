#pragma once

#include <QTemporaryDir>
#include <memory>

class QApplication;

namespace platform {
class QtRunLoop;
}

namespace bench {

// The process of a benchmark that runs the application inside itself: home and XDG folders in a
// temporary folder (offscreen unless a platform is named), the QApplication, the Qt run loop as
// the current one, and a registered user's storage with a current working copy. Make it first in
// main(); the application objects made after it go before it.
class ShellProcess {
public:
    ShellProcess(int& argc, char** argv);
    ~ShellProcess();
    ShellProcess(const ShellProcess&) = delete;
    ShellProcess& operator=(const ShellProcess&) = delete;

private:
    QTemporaryDir root_;
    std::unique_ptr<QApplication> qapp_;
    std::unique_ptr<platform::QtRunLoop> runLoop_;
};

} // namespace bench
