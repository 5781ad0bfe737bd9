#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace pelmora {

// Makes sure the storage directory holds a current working copy of the content database. A missing
// or outdated copy is replaced by the shipped file on a background thread; completion and failure
// are reported on the user-interface thread through the current run loop.
class ContentProvisioner {
public:
    struct Files {
        QString shipped;      // the content database as shipped (read-only)
        QString workingCopy;  // the working copy in the storage directory
        QString settingsFile; // the local settings store holding isVersion13
    };
    enum class State { Idle, Copying, Ready, Failed };

    explicit ContentProvisioner(Files files);
    // Stops a running copy and waits for its thread; the flag stays unset, so the next start copies.
    ~ContentProvisioner();
    ContentProvisioner(const ContentProvisioner&) = delete;
    ContentProvisioner& operator=(const ContentProvisioner&) = delete;

    // Checks the flag and the working copy; deletes an outdated copy and starts the copy when needed.
    // onReady runs once the working copy may be opened: at once when no copy is needed, else when the
    // copy completes. A failure shows the start-up alert and never calls onReady.
    State start(std::function<void()> onReady);
    // What the copy's completion passes through on the user-interface thread before it is handled
    // (at once by default); the application lets it wait for the first frame.
    using Gate = std::function<void(std::function<void()> completion)>;
    void setCompletionGate(Gate gate) { gate_ = std::move(gate); }
    // Handles a completed copy whose completion still waits at the gate now (the database is
    // wanted); nothing happens otherwise.
    void finishPending();
    State state() const { return state_; }

    static bool readVersionFlag(const QString& settingsFile);
    // Copies in chunks, overwriting; gives up (removing the partial file) once stop is set.
    static bool copyFile(const QString& from, const QString& to, const std::atomic<bool>& stop);

    static QString failureTitle();
    static QString failureMessage();

private:
    struct Shared;
    void onCopied(bool ok);
    void fail(const char* what);

    Files files_;
    State state_ = State::Idle;
    std::function<void()> onReady_;
    Gate gate_;
    std::function<void()> pending_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

} // namespace pelmora
