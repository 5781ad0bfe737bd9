/*
 * Takes a user through the first-run registration: the setters hold the form's values, check()
 * judges them, and send() passes them as a GET query to the registration service. A successful
 * answer and skip() both end in finish(), which writes a marker file, sets the application-wide
 * flag and opens the main menu. One request runs at a time, and once done_ is set neither send()
 * nor skip() does anything more. The base address, time limits and menu opener are shared by all
 * instances.
 */
#include "pelmora/views/FirstEntry.h"

#include "pelmora/BuildConfig.h"
#include "pelmora/Pelmora.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/views/popups/Alert.h"
#include "platform/HttpClients.h"
#include "platform/SafeFile.h"
#include "trelix/util/StringUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <string>

Q_LOGGING_CATEGORY(lcFirstEntry, "pelmora.registration")

namespace pelmora {

namespace {

// Function-local statics are created on first use and live as long as the process; the reference
// returned lets the setters at the end assign through it.
QString& baseOverride() {
    static QString address;
    return address;
}

int& timeoutMs() {
    static int ms = FirstEntry::defaultTransferTimeoutMs;
    return ms;
}

int& deadlineMs() {
    static int ms = FirstEntry::defaultDeadlineMs;
    return ms;
}

// While this is empty, finish() toggles the main menu itself.
std::function<void()>& menuOpener() {
    static std::function<void()> opener;
    return opener;
}

// The UTF-8 copy needs a name because the view passed on points into it.
bool blank(const QString& text) {
    const std::string utf8 = text.toStdString();
    return trelix::StringUtil::isEmpty(std::string_view(utf8));
}

} // namespace

FirstEntry::FirstEntry(QObject* parent) : QObject(parent) {}

// The request's callback captures this object, so the request must not outlive it.
FirstEntry::~FirstEntry() {
    dropReply();
}

void FirstEntry::dropReply() {
    // Stops the request; its answer is never reported.
    request_.reset();
}

// Signalling only on a real change keeps a field that writes back on valuesChanged from looping;
// the setters below follow the same rule.
void FirstEntry::setUserName(const QString& text) {
    if (text != userName_) {
        userName_ = text;
        Q_EMIT valuesChanged();
    }
}

void FirstEntry::setUserEmail(const QString& text) {
    if (text != userEmail_) {
        userEmail_ = text;
        Q_EMIT valuesChanged();
    }
}

void FirstEntry::setUserProfession(const QString& text) {
    if (text != userProfession_) {
        userProfession_ = text;
        Q_EMIT valuesChanged();
    }
}

void FirstEntry::setUserRegistration(const QString& text) {
    if (text != userRegistration_) {
        userRegistration_ = text;
        Q_EMIT valuesChanged();
    }
}

void FirstEntry::setSelectedState(const QString& state) {
    if (state != selectedState_) {
        selectedState_ = state;
        Q_EMIT valuesChanged();
    }
}

void FirstEntry::setSelectedRegistrationType(const QString& type) {
    if (type != selectedRegistrationType_) {
        selectedRegistrationType_ = type;
        Q_EMIT valuesChanged();
    }
}

QStringList FirstEntry::states() {
    // The split keeps empty parts, so a doubled blank in the list would become an empty entry.
    return QStringLiteral("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO")
        .split(QLatin1Char(' '));
}

QStringList FirstEntry::registrationTypes() {
    return {QStringLiteral("CRN"),   QStringLiteral("CRM"),     QStringLiteral("CRF"),
            QStringLiteral("COREN"), QStringLiteral("CREFONO"), QStringLiteral("CREFITO"),
            QStringLiteral("Outros")};
}

// The first failing field wins, in the order of the tests, so the user gets one message at a time.
// For the two pickers, anything other than the placeholder counts as chosen.
FirstEntry::Refusal FirstEntry::check() const {
    const QString error = QStringLiteral("Erro");
    if (blank(userName_))
        return {error, QStringLiteral("Por favor, informe o nome."), Field::Name};
    if (selectedState_ == statePlaceholder)
        return {error,
                QStringLiteral("Não foi possível efetuar o cadastro no sistema, pois não foi selecionado um "
                               "estado."),
                Field::State};
    const std::string email = userEmail_.toStdString();
    if (!trelix::StringUtil::validateEmail(std::string_view(email)))
        return {error,
                QStringLiteral("Não foi possível efetuar o cadastro no sistema, pois o e-mail não é válido."),
                Field::Email};
    if (blank(userProfession_))
        return {error, QStringLiteral("Por favor, informe a profissão."), Field::Profession};
    if (blank(userRegistration_))
        return {error, QStringLiteral("Por favor, informe o registro."), Field::Registration};
    if (selectedRegistrationType_ == typePlaceholder)
        return {error,
                QStringLiteral("Não foi possível efetuar o cadastro no sistema, pois não foi selecionado um "
                               "tipo de registro."),
                Field::RegistrationType};
    // An empty refusal is what send() takes as a pass.
    return {};
}

// Builds the query from already encoded bytes: the name "Ana & Bia" becomes
// "nome=Ana%20%26%20Bia", so an ampersand in a value can't start a new parameter.
QUrl FirstEntry::requestUrl(const QString& base) const {
    const std::pair<const char*, QString> parameters[] = {
        {"nome=", userName_},
        {"email=", userEmail_},
        {"profissao=", userProfession_},
        {"tiporegistro=", selectedRegistrationType_},
        {"numeroregistro=", userRegistration_},
        {"uf=", selectedState_},
    };
    QByteArray query;
    for (const auto& [key, value] : parameters) {
        if (!query.isEmpty())
            query += '&';
        // Every byte outside the unreserved characters is percent-encoded; values are not trimmed.
        query += key + QUrl::toPercentEncoding(value);
    }
    // A base address with or without trailing slashes gives the same result.
    QByteArray address = base.toUtf8();
    while (address.endsWith('/'))
        address.chop(1);
    return QUrl::fromEncoded(address + servicePath.toUtf8() + '?' + query, QUrl::StrictMode);
}

void FirstEntry::send() {
    if (isBusy() || done_)
        return;
    const Refusal refusal = check();
    if (!refusal.isEmpty()) {
        Alert::show(refusal.title, refusal.message);
        Q_EMIT refused(refusal.field);
        return;
    }
    // The client is created at the first valid send and reused by later ones.
    if (!network_)
        network_ = platform::HttpClients::create(AppPaths::moduleFolders());
    platform::HttpLimits limits;
    limits.silenceMs = timeoutMs();
    limits.deadlineMs = deadlineMs();
    limits.maxBodyBytes = maxAnswerBytes;
    request_ = network_->get(requestUrl(baseAddress()), limits,
                             [this](const platform::HttpOutcome& outcome) { onReplyFinished(outcome); });
    Q_EMIT busyChanged(true);
}

void FirstEntry::onReplyFinished(const platform::HttpOutcome& outcome) {
    // An outcome that arrives after the request was dropped is ignored.
    if (!request_)
        return;
    // Cleared before the signal and the alerts, so that a retry finds no request under way.
    request_.reset();
    Q_EMIT busyChanged(false);

    if (outcome.succeeded()) {
        finish();
        return;
    }
    // The error's kind and status only: the address carries the entered personal data.
    const QByteArray kind = outcome.transferred ? QByteArrayLiteral("NoError") : outcome.failure;
    // A transfer that completed but was not a success is logged as "NoError"; the status then
    // tells what happened.
    qCWarning(lcFirstEntry).noquote() << "event:" << kind << "status" << outcome.status;
    Alert::show(QStringLiteral("Aviso"), QStringLiteral("Erro de conexão - favor tentar novamente."));
}

// Keeps the entered values. The busy signal is sent here because a dropped request reports no
// outcome.
void FirstEntry::cancel() {
    if (!isBusy())
        return;
    dropReply();
    Q_EMIT busyChanged(false);
}

// Ends the registration without checking or sending the form.
void FirstEntry::skip() {
    if (isBusy() || done_)
        return;
    finish();
}

void FirstEntry::finish() {
    // The marker comes first: if it can't be written, done_ stays false and the user can try
    // again.
    if (!writeMarker()) {
        Alert::show(QStringLiteral("Aviso"),
                    QStringLiteral("Não foi possível concluir o cadastro neste aparelho. Verifique o espaço "
                                   "disponível e tente novamente."));
        return;
    }
    Pelmora::HAS_FIRST_ENTRY = true;
    // The form stays on screen while the menu slides over it: a further tap must not toggle the
    // menu shut again.
    done_ = true;
    Q_EMIT finished();
    if (menuOpener())
        menuOpener()();
    else
        Pelmora::toggleMainMenu();
}

bool FirstEntry::writeMarker() {
    const QString path = Pelmora::markerPath();
    // The marker's folder has to exist before the file can be put there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    // Replaced whole: a link in the marker's place is dropped, never written through.
    if (!platform::SafeFile::replace(path, {}, &error)) {
        qCWarning(lcFirstEntry) << "registration marker not written:" << error;
        return false;
    }
    return true;
}

void FirstEntry::setBaseAddressOverride(const QString& address) {
    baseOverride() = address;
}

QString FirstEntry::baseAddress() {
    return baseOverride().isEmpty() ? QString::fromUtf8(BuildConfig::registrationBaseUrl) : baseOverride();
}

void FirstEntry::setTransferTimeout(int ms) {
    // Zero or a negative value brings back the default. send() reads the limit as it starts a
    // request, so a change applies from the next one.
    timeoutMs() = ms > 0 ? ms : defaultTransferTimeoutMs;
}

int FirstEntry::transferTimeout() {
    return timeoutMs();
}

void FirstEntry::setDeadline(int ms) {
    deadlineMs() = ms > 0 ? ms : defaultDeadlineMs;
}

void FirstEntry::setMenuOpener(std::function<void()> opener) {
    menuOpener() = std::move(opener);
}

} // namespace pelmora
