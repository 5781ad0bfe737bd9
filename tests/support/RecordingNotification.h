#pragma once

#include "pelmora/NotificationBackend.h"
#include "pelmora/NotificationInterface.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace pelmora::test {

// A recording mail-and-alert back-end that keeps every call in order. Alert's shared interface
// records for its lifetime (reset on both ends, so each test starts clean); mails record where
// backends() is handed in (AppServices::setBackends). A mail is taken by a composer at once unless
// the test holds mails (and ends them itself) or says there is none.
class RecordingNotification {
public:
    using Outcome = NotificationBackend::MailOutcome;
    struct Call {
        QString operation; // "alert", "choose" or "sendMail"
        QString first;     // title or subject
        QString second;    // message or body
        QStringList choices = {};
    };

    RecordingNotification();
    ~RecordingNotification();
    RecordingNotification(const RecordingNotification&) = delete;
    RecordingNotification& operator=(const RecordingNotification&) = delete;

    // Makes recording contexts; each one counts in contextsCreated().
    NotificationInterface::BackendFactory backends();

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> alerts() const;
    std::vector<Call> mails() const;
    // Alerts with a button per choice.
    std::vector<Call> choiceAlerts() const;
    int contextsCreated() const { return contexts_; }
    void clear() { calls_.clear(); }

    // Mails from now on report "no composer took it".
    void setNoComposer(bool none) { outcome_ = none ? Outcome::NoComposer : Outcome::Taken; }
    // Mails from now on end as given (a draft that could not be written, say).
    void setOutcome(NotificationBackend::MailOutcome outcome) { outcome_ = outcome; }
    // Mails from now on wait until endMail() says how their hand-off ended.
    void holdMails(bool hold) { holdMails_ = hold; }
    std::size_t mailsUnderWay() const { return held_.size(); }
    // Ends the oldest held hand-off; false when none is held.
    bool endMail(NotificationBackend::MailOutcome outcome);
    bool endMail(bool taken) { return endMail(taken ? Outcome::Taken : Outcome::NoComposer); }
    // Presses a button of the last choice alert, by its caption; false when there is none.
    bool choose(const QString& caption);

private:
    class Backend;
    std::vector<Call> calls_;
    int contexts_ = 0;
    NotificationBackend::MailOutcome outcome_ = NotificationBackend::MailOutcome::Taken;
    bool holdMails_ = false;
    std::deque<NotificationBackend::MailHandedOver> held_;
    NotificationBackend::Chosen chosen_;
    QStringList lastChoices_;
};

} // namespace pelmora::test
