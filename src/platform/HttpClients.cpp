#include "platform/HttpClients.h"

#include "platform/private/HttpClientFactory.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QTimer>

Q_LOGGING_CATEGORY(lcHttp, "platform.http")

namespace platform {

namespace {

// Loaded once and kept for the life of the process: clients made from it use its code.
HttpClientFactory*& loadedFactory() {
    static HttpClientFactory* factory = nullptr;
    return factory;
}

HttpClientFactory* loadFactory(const QStringList& folders) {
    if (loadedFactory())
        return loadedFactory();
    // Where loading code at run time is not allowed (mobile systems), the module is linked into the
    // program as a static plugin instead, and found here.
    for (QObject* linked : QPluginLoader::staticInstances()) {
        if (auto* factory = qobject_cast<HttpClientFactory*>(linked)) {
            loadedFactory() = factory;
            return factory;
        }
    }
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(HttpClients::moduleFileName());
        if (!QFileInfo(path).isFile())
            continue;
        // The loader object may go: a loaded module stays loaded, and its entry object with it,
        // until the process ends (nothing unloads it).
        QPluginLoader loader(path);
        if (auto* factory = qobject_cast<HttpClientFactory*>(loader.instance())) {
            loadedFactory() = factory;
            return factory;
        }
        qCWarning(lcHttp).noquote() << "the network module could not be loaded:" << loader.errorString();
    }
    return nullptr;
}

// Stands in when the module is missing: every request fails, from the event loop.
class UnavailableRequest : public HttpRequest {
public:
    explicit UnavailableRequest(HttpClient::Done done) : guard_(new QObject) {
        QTimer::singleShot(0, guard_.get(), [done = std::move(done)] {
            HttpOutcome outcome;
            outcome.failure = QByteArrayLiteral("ModuleUnavailable");
            // A copy: the call may destroy this request, and with it the timer's context.
            const HttpClient::Done call = done;
            call(outcome);
        });
    }

private:
    // Deleting it cancels the pending answer.
    std::unique_ptr<QObject> guard_;
};

class UnavailableClient : public HttpClient {
public:
    std::unique_ptr<HttpRequest> get(const QUrl&, const HttpLimits&, Done done) override {
        return std::make_unique<UnavailableRequest>(std::move(done));
    }
};

} // namespace

QString HttpClients::moduleFileName() {
    return QStringLiteral("libplatform_network.so");
}

std::unique_ptr<HttpClient> HttpClients::create(const QStringList& moduleFolders) {
    if (HttpClientFactory* factory = loadFactory(moduleFolders))
        return factory->create();
    qCWarning(lcHttp) << "no network module in" << moduleFolders << "- requests fail";
    return std::make_unique<UnavailableClient>();
}

bool HttpClients::isModuleLoaded() {
    return loadedFactory() != nullptr;
}

} // namespace platform
