#pragma once

#include "trelix/sqlite/SQLiteFileCheck.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace pelmora {

// Makes sure the storage directory holds a sound, current working copy of the content database. A
// missing, outdated or damaged copy is replaced by the shipped file on a background thread: written
// under a temporary name, flushed to disk, checked, and only then renamed into place. Completion and
// failure are reported on the user-interface thread through the current run loop.
class ContentProvisioner {
public:
    struct Files {
        QString shipped;      // the content database as shipped (read-only)
        QString workingCopy;  // the working copy in the storage directory
        QString settingsFile; // the local settings store holding isVersion13
        // Tables a copy must hold to be trusted; the content tables unless given.
        std::vector<std::string> requiredTables = defaultTables();
    };
    enum class State { Idle, Copying, Ready, Failed };
    // Copies `from` to `to`, overwriting; false when it failed or was stopped.
    using CopyFunction =
        std::function<bool(const QString& from, const QString& to, const std::atomic<bool>& stop)>;

    explicit ContentProvisioner(Files files);
    // Stops a running copy and waits for its thread; the flag stays unset, so the next start copies.
    ~ContentProvisioner();
    ContentProvisioner(const ContentProvisioner&) = delete;
    ContentProvisioner& operator=(const ContentProvisioner&) = delete;

    // Checks the flag and the working copy; deletes an outdated or damaged copy and starts the copy
    // when needed. onReady runs once the working copy may be opened: at once when no copy is needed,
    // else when the copy completes. A failure shows the start-up alert and never calls onReady.
    State start(std::function<void()> onReady);
    // What the copy's completion passes through on the user-interface thread before it is handled
    // (at once by default); the application lets it wait for the first frame.
    using Gate = std::function<void(std::function<void()> completion)>;
    void setCompletionGate(Gate gate) { gate_ = std::move(gate); }
    // Handles a completed copy whose completion still waits at the gate now (the database is
    // wanted); nothing happens otherwise.
    void finishPending();
    State state() const { return state_; }

    // Replaces the copy (tests cut copies off with it); call before start.
    void setCopyFunction(CopyFunction copy) { copy_ = std::move(copy); }

    static bool readVersionFlag(const QString& settingsFile);
    // Copies in chunks, overwriting, and flushes the file to disk; gives up (removing the partial
    // file) once stop is set.
    static bool copyFile(const QString& from, const QString& to, const std::atomic<bool>& stop);
    // Removes a database file with the journal files the engine keeps beside it, so that none of
    // them is ever rolled into the next file of that name. False when one of them stays.
    static bool removeDatabase(const QString& path);
    // The name the copy is written under before it is renamed over the working copy.
    static QString temporaryName(const QString& workingCopy);
    static std::vector<std::string> defaultTables();

    static QString failureTitle();
    static QString failureMessage();

private:
    struct Shared;
    enum class Outcome { Copied, ShippedBroken, CopyFailed, CopyBroken, NotPlaced };
    trelix::SQLiteFileCheck::Result checkWorkingCopy() const;
    void startCopy();
    void onCopied(Outcome outcome, const std::string& problem);
    void fail(const QString& what);

    Files files_;
    State state_ = State::Idle;
    std::function<void()> onReady_;
    CopyFunction copy_;
    Gate gate_;
    std::function<void()> pending_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

} // namespace pelmora
