/*
 * Builds the surroundings for an application run in this process, setting the home variables
 * before the QApplication exists.
 */
#include "support/ShellProcess.h"

#include "platform/QtRunLoop.h"
#include "support/ShellHarness.h"

#include <QApplication>

namespace bench {

ShellProcess::ShellProcess(int& argc, char** argv) {
    isolateHome(root_);
    qapp_ = std::make_unique<QApplication>(argc, argv);
    runLoop_ = std::make_unique<platform::QtRunLoop>();
    trelix::RunLoop::setCurrent(runLoop_.get());
    useRegisteredUserStorage(root_);
}

ShellProcess::~ShellProcess() {
    // Cleared first, so that the current run loop does not point at a deleted object.
    trelix::RunLoop::setCurrent(nullptr);
    runLoop_.reset();
    qapp_.reset();
}

} // namespace bench
