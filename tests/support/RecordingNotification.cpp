/*
 * Replaces the notification back-end with one that writes calls into a shared list. The factory
 * installed by the constructor makes a Backend whenever it is asked and counts these requests,
 * while all Backends append to the same owner. alerts() and mails() filter that list by operation
 * name, keeping its order.
 */
#include "support/RecordingNotification.h"

#include "pelmora/NotificationInterface.h"
#include "pelmora/views/popups/Alert.h"

#include <memory>

namespace pelmora::test {

class RecordingNotification::Backend : public NotificationBackend {
public:
    // Holds a reference to the recorder, which must therefore outlive the Backend.
    explicit Backend(RecordingNotification& owner) : owner_(owner) {}
    void sendMail(const QString& subject, const QString& message) override {
        owner_.calls_.push_back({QStringLiteral("sendMail"), subject, message});
    }
    void alert(const QString& title, const QString& message) override {
        owner_.calls_.push_back({QStringLiteral("alert"), title, message});
    }

private:
    RecordingNotification& owner_;
};

RecordingNotification::RecordingNotification() {
    Alert::resetForTests();
    NotificationInterface::setBackendFactory([this](const QString&) {
        ++contexts_;
        return std::make_unique<Backend>(*this);
    });
}

RecordingNotification::~RecordingNotification() {
    Alert::resetForTests();
    // The installed factory captured this object, so it is removed before the object is gone.
    NotificationInterface::setBackendFactory({});
}

namespace {
// The recorded calls of one operation, in order.
std::vector<RecordingNotification::Call> callsOf(const std::vector<RecordingNotification::Call>& calls,
                                                 QLatin1String operation) {
    std::vector<RecordingNotification::Call> out;
    for (const auto& c : calls)
        if (c.operation == operation)
            out.push_back(c);
    // The result is a copy and stays valid after clear().
    return out;
}
} // namespace

std::vector<RecordingNotification::Call> RecordingNotification::alerts() const {
    return callsOf(calls_, QLatin1String("alert"));
}

std::vector<RecordingNotification::Call> RecordingNotification::mails() const {
    return callsOf(calls_, QLatin1String("sendMail"));
}

} // namespace pelmora::test
