#pragma once

#include "pelmora/NotificationBackend.h"

#include <QString>
#include <vector>

namespace pelmora::test {

// Installs a recording mail-and-alert back-end for its lifetime and keeps every call in order.
// Alert's shared interface is reset on both ends so each test starts clean.
class RecordingNotification {
public:
    struct Call {
        QString operation; // "alert" or "sendMail"
        QString first;     // title or subject
        QString second;    // message or body
    };

    RecordingNotification();
    ~RecordingNotification();
    RecordingNotification(const RecordingNotification&) = delete;
    RecordingNotification& operator=(const RecordingNotification&) = delete;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> alerts() const;
    std::vector<Call> mails() const;
    int contextsCreated() const { return contexts_; }
    void clear() { calls_.clear(); }

private:
    class Backend;
    std::vector<Call> calls_;
    int contexts_ = 0;
};

} // namespace pelmora::test
