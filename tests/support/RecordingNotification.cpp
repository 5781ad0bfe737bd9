#include "support/RecordingNotification.h"

#include "pelmora/NotificationInterface.h"
#include "pelmora/views/popups/Alert.h"

#include <memory>

namespace pelmora::test {

class RecordingNotification::Backend : public NotificationBackend {
public:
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
    NotificationInterface::setBackendFactory({});
}

std::vector<RecordingNotification::Call> RecordingNotification::alerts() const {
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (c.operation == QLatin1String("alert"))
            out.push_back(c);
    return out;
}

std::vector<RecordingNotification::Call> RecordingNotification::mails() const {
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (c.operation == QLatin1String("sendMail"))
            out.push_back(c);
    return out;
}

} // namespace pelmora::test
