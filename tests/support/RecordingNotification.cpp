/*
 * Stands in for the real mail and alert back-end by writing each call into a list its owner keeps.
 * Contexts made by the factory hold only a reference to that owner, so calls from all of them land
 * in one list in order, and the owner must outlive them. Mail callbacks are answered at once or
 * queued, and the callback of a choice alert waits until the test presses a button.
 */
#include "support/RecordingNotification.h"

#include "pelmora/views/popups/Alert.h"

#include <memory>

namespace pelmora::test {

class RecordingNotification::Backend : public NotificationBackend {
public:
    explicit Backend(RecordingNotification& owner) : owner_(owner) {}
    void sendMail(const QString& subject, const QString& message, MailHandedOver handedOver) override {
        owner_.calls_.push_back({QStringLiteral("sendMail"), subject, message});
        // A held mail gets its outcome from endMail(); otherwise the outcome set at this moment is
        // reported before sendMail returns.
        if (owner_.holdMails_)
            owner_.held_.push_back(std::move(handedOver));
        else
            handedOver(owner_.outcome_);
    }
    void alert(const QString& title, const QString& message) override {
        owner_.calls_.push_back({QStringLiteral("alert"), title, message});
    }
    void choose(const QString& title, const QString& message, const QStringList& choices,
                Chosen chosen) override {
        owner_.calls_.push_back({QStringLiteral("choose"), title, message, choices});
        // Only the latest choice alert can be answered: a new one replaces the callback and
        // captions of one still waiting.
        owner_.chosen_ = std::move(chosen);
        owner_.lastChoices_ = choices;
    }

private:
    RecordingNotification& owner_;
};

RecordingNotification::RecordingNotification() {
    Alert::resetForTests(backends());
}

RecordingNotification::~RecordingNotification() {
    Alert::resetForTests();
}

NotificationInterface::BackendFactory RecordingNotification::backends() {
    return [this](const QString&) -> std::unique_ptr<NotificationBackend> {
        ++contexts_;
        return std::make_unique<Backend>(*this);
    };
}

bool RecordingNotification::endMail(NotificationBackend::MailOutcome outcome) {
    if (held_.empty())
        return false;
    // Off the queue before it runs, so a callback that sends another held mail finds the queue
    // consistent.
    auto handedOver = std::move(held_.front());
    held_.pop_front();
    handedOver(outcome);
    return true;
}

bool RecordingNotification::choose(const QString& caption) {
    const qsizetype index = lastChoices_.indexOf(caption);
    if (!chosen_ || index < 0)
        return false;
    auto chosen = std::move(chosen_);
    // Cleared before the call, so a second press returns false, while a new choice alert raised
    // inside the callback keeps its own handler.
    chosen_ = nullptr;
    chosen(static_cast<int>(index));
    return true;
}

namespace {
// The recorded calls of one operation, in order.
std::vector<RecordingNotification::Call> callsOf(const std::vector<RecordingNotification::Call>& calls,
                                                 QLatin1String operation) {
    std::vector<RecordingNotification::Call> out;
    for (const auto& c : calls)
        if (c.operation == operation)
            out.push_back(c);
    return out;
}
} // namespace

std::vector<RecordingNotification::Call> RecordingNotification::alerts() const {
    return callsOf(calls_, QLatin1String("alert"));
}

std::vector<RecordingNotification::Call> RecordingNotification::mails() const {
    return callsOf(calls_, QLatin1String("sendMail"));
}

std::vector<RecordingNotification::Call> RecordingNotification::choiceAlerts() const {
    return callsOf(calls_, QLatin1String("choose"));
}

} // namespace pelmora::test
