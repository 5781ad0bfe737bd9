/*
 * Installs a sink that turns each trace message into a Qt info message under a category named
 * after the trace category. Categories are created on first use and kept for the rest of the
 * process, also after uninstall.
 */
#include "pelmora/util/TraceRouting.h"

#include "trelix/util/Trace.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace pelmora {

namespace {
struct Category {
    QByteArray name; // must outlive the category, which keeps the pointer
    std::unique_ptr<QLoggingCategory> category;
};

QLoggingCategory& categoryFor(const std::string& name) {
    // Guards the map against simultaneous traces. The returned reference outlives the lock because
    // entries are never removed.
    static std::mutex mutex;
    static std::map<std::string, Category> categories;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = categories.find(name);
    if (it == categories.end()) {
        Category c;
        // "sqlite" becomes "trelix.sqlite" and an empty name becomes "trelix.trace".
        c.name =
            QByteArray("trelix.") + QByteArray::fromStdString(name.empty() ? std::string("trace") : name);
        it = categories.emplace(name, std::move(c)).first;
        // Built only once the name is in the map, so the pointer refers to the stored bytes.
        it->second.category = std::make_unique<QLoggingCategory>(it->second.name.constData());
    }
    return *it->second.category;
}
} // namespace

void TraceRouting::install() {
    trelix::Trace::setSink([](const std::string& category, const std::string& message) {
        QLoggingCategory& c = categoryFor(category);
        if (c.isInfoEnabled())
            QMessageLogger(nullptr, 0, nullptr, c.categoryName()).info().noquote()
                << QString::fromStdString(message);
    });
}

void TraceRouting::uninstall() {
    trelix::Trace::setSink({});
}

} // namespace pelmora
