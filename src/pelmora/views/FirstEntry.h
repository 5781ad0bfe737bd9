#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

namespace platform {
class HttpClient;
class HttpRequest;
struct HttpOutcome;
} // namespace platform

namespace pelmora {

// The professional registration form's logic: the entered values, the checks, the one GET request
// to the registration service, and the registration marker that ends the first run. Nothing that
// was entered is kept once the form is gone.
class FirstEntry : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultTransferTimeoutMs = 30000;
    // However steadily a slow service sends, the form is busy no longer than this.
    static constexpr int defaultDeadlineMs = 60000;
    // The service acknowledges with a short page whose content is not read; an answer beyond this
    // is no answer of the service's and ends the request.
    static constexpr qint64 maxAnswerBytes = 64 * 1024;
    static inline const QString statePlaceholder = QStringLiteral("UF");
    static inline const QString typePlaceholder = QStringLiteral("Tipo");
    static inline const QString servicePath = QStringLiteral("/webservices/SincAppVrk/DadosUsuario.ashx");

    explicit FirstEntry(QObject* parent = nullptr);
    ~FirstEntry() override;

    QString userName() const { return userName_; }
    QString userEmail() const { return userEmail_; }
    QString userProfession() const { return userProfession_; }
    QString userRegistration() const { return userRegistration_; }
    QString selectedState() const { return selectedState_; }
    QString selectedRegistrationType() const { return selectedRegistrationType_; }
    void setUserName(const QString& text);
    void setUserEmail(const QString& text);
    void setUserProfession(const QString& text);
    void setUserRegistration(const QString& text);
    void setSelectedState(const QString& state);
    void setSelectedRegistrationType(const QString& type);

    static QStringList states();
    static QStringList registrationTypes();

    // The values the user gives, each in a field of its own.
    enum class Field { None, Name, Email, Profession, RegistrationType, Registration, State };
    // The first failing check as {title, message, field at fault}; empty when every check passes.
    struct Refusal {
        QString title;
        QString message;
        Field field = Field::None;
        bool isEmpty() const { return message.isEmpty(); }
    };
    Refusal check() const;

    // The request address for the current values, under the given base address.
    QUrl requestUrl(const QString& baseAddress) const;

    // Checks the values and sends them; a refusal is shown as an alert. A tap while a request
    // runs, or once the first run has ended, is ignored.
    void send();
    // Stops a running request and goes back to editing with every value kept: no alert, no marker,
    // and an answer that still arrives for it is ignored.
    void cancel();
    // Ends the first run without registering.
    void skip();
    bool isBusy() const { return request_ != nullptr; }

    // Base address of the registration service: the build setting unless overridden (tests point
    // it at a local server). An empty override restores the setting.
    static void setBaseAddressOverride(const QString& address);
    static QString baseAddress();
    // How long a request may stay silent before it counts as failed (tests shorten it).
    static void setTransferTimeout(int ms);
    static int transferTimeout();
    // How long a request may take in all (tests shorten it); 0 or less restores the default.
    static void setDeadline(int ms);
    // What opens the main menu at the end (the application's toggle by default).
    static void setMenuOpener(std::function<void()> opener);

Q_SIGNALS:
    void valuesChanged();
    void busyChanged(bool busy);
    // A send was refused because of the value in `field`; its alert is up.
    void refused(pelmora::FirstEntry::Field field);
    // The marker was written and the main menu asked to open.
    void finished();

private:
    void onReplyFinished(const platform::HttpOutcome& outcome);
    // Lets go of the running request without reading its outcome.
    void dropReply();
    // Writes the marker and opens the menu; on a failed write the user is told and stays here.
    void finish();
    static bool writeMarker();

    QString userName_;
    QString userEmail_;
    QString userProfession_;
    QString userRegistration_;
    QString selectedState_ = statePlaceholder;
    QString selectedRegistrationType_ = typePlaceholder;
    // Made on the first request, which loads the network module.
    std::unique_ptr<platform::HttpClient> network_;
    std::unique_ptr<platform::HttpRequest> request_;
    bool done_ = false;
};

} // namespace pelmora
