#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

class QTemporaryDir;

namespace pelmora {
class Pelmora;
}

namespace bench {

// This thread's processor time and the monotonic clock, in milliseconds.
double threadCpuMs();
double wallMs();

// Runs the event loop until `done` or the time limit; false on the limit. The condition is looked
// at every few milliseconds by a timer, so waiting costs the thread almost no processor time.
bool runUntil(const std::function<bool()>& done, int limitMs = 8000);

// Before the QApplication: home and XDG folders under `root`, and offscreen unless a platform is
// named, so nothing of the real home is touched.
void isolateHome(const QTemporaryDir& root);

// The build tree's assets, and a registered user's storage under `root` with a current working copy.
void useRegisteredUserStorage(const QTemporaryDir& root);

// Gives the application the screen of a phone (480x800 at 240 dpi) or otherwise a tablet's
// (1280x800 at 160 dpi).
void emulateDevice(pelmora::Pelmora& app, const QByteArray& device);

// Makes the application on the emulated device, starts it and runs the event loop until its stage
// has been shown, then 300 ms more for the start-up to settle; nothing when it is never shown.
std::unique_ptr<pelmora::Pelmora> startApplication(const QByteArray& device);

} // namespace bench
