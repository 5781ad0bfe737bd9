/*
 * Keeps one native view, its address, its rectangle and its drawing surface in a single
 * process-wide state that the static calls share. Placing the view always builds a new one, while
 * loading only stores the address and hands it to a view if there is one, so the two calls work in
 * either order. The view reports back through handlers: a completed load attaches a view that is
 * still detached, and a web address is turned away to the system's browser.
 */
#include "pelmora/control/WebView.h"

#include "pelmora/control/DesktopWebView.h"
#include "pelmora/control/ExternalBrowser.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <optional>

Q_LOGGING_CATEGORY(lcWebView, "pelmora.webview")

namespace pelmora {

namespace {

struct State {
    ~State() {
        // At process exit after the application object is gone no widget may be deleted any more.
        if (!QCoreApplication::instance())
            (void)view.release();
    }
    QPointer<QWidget> stage;
    std::unique_ptr<NativeWebView> view;
    // No value means no page was asked for, which differs from an address that is an empty text.
    std::optional<QString> address;
    QRect bounds;
    NativeWebView::Factory factory;
};

State& state() {
    // Built on first use and destroyed after main returns, which is why the destructor checks for
    // the application object.
    static State s;
    return s;
}

std::unique_ptr<NativeWebView> makeView() {
    if (state().factory)
        return state().factory();
    return std::make_unique<DesktopWebView>();
}

void disposeView() {
    State& s = state();
    if (!s.view)
        return;
    // Handlers go first, so nothing the old view reports while it is detached and deleted reaches
    // onComplete.
    s.view->setHandlers({});
    s.view->detach();
    s.view.reset();
}

void onComplete() {
    State& s = state();
    // A view created without content becomes visible with its first completed load.
    if (s.view && !s.view->isAttached() && s.stage)
        s.view->attach(s.stage);
}

void onLocationChanging(NativeWebView::LocationChange& change) {
    // Web addresses leave the program for the system's browser; local pages load in the view.
    if (change.location().toLower().startsWith(QLatin1String("http"))) {
        change.cancel();
        ExternalBrowser::open(QUrl(change.location()));
    }
}

} // namespace

void WebView::setStage(QWidget* surface) {
    state().stage = surface;
}

QWidget* WebView::stage() {
    return state().stage;
}

void WebView::setBounds(const QRect& rect) {
    State& s = state();
    s.bounds = rect;
    disposeView();
    s.view = makeView();
    NativeWebView::Handlers handlers;
    handlers.complete = &onComplete;
    handlers.error = [](const QString& message) { qCDebug(lcWebView) << "load error ignored:" << message; };
    handlers.locationChanged = [](const QString&) {};
    handlers.locationChanging = &onLocationChanging;
    // Set before attaching and loading, so a load that completes at once still finds onComplete.
    s.view->setHandlers(std::move(handlers));
    if (s.stage)
        s.view->attach(s.stage);
    s.view->setViewport(s.bounds);
    if (s.address)
        s.view->loadURL(*s.address);
    else
        s.view->detach();
}

void WebView::loadHTML(const QString& location) {
    State& s = state();
    s.address = location;
    if (s.view)
        s.view->loadURL(location);
}

bool WebView::hasContent() {
    return state().address.has_value();
}

QImage WebView::getBitmapData() {
    const State& s = state();
    if (!s.view || !s.view->isAttached() || !s.address || s.bounds.isEmpty())
        return {};
    return s.view->drawViewPortToImage(s.bounds.size());
}

// Address and view are kept, so show() can attach the same page again without loading it.
void WebView::hide() {
    if (state().view)
        state().view->detach();
}

void WebView::show() {
    State& s = state();
    if (s.view && !s.view->isAttached() && s.address && s.stage)
        s.view->attach(s.stage);
}

// The rectangle and the surface survive, so a later loadHTML only stores its address until
// setBounds makes a view.
void WebView::unload() {
    state().address.reset();
    disposeView();
}

QRect WebView::bounds() {
    return state().bounds;
}

QString WebView::address() {
    return state().address.value_or(QString());
}

NativeWebView* WebView::nativeView() {
    return state().view.get();
}

void WebView::resetForTests(NativeWebView::Factory views) {
    unload();
    State& s = state();
    s.bounds = QRect();
    s.stage = nullptr;
    s.factory = std::move(views);
}

} // namespace pelmora
