#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace pelmora {

// A native web view laid over the drawing surface. The view reports back through the handlers
// below, always on the user-interface thread; a location-change attempt can be cancelled.
class NativeWebView {
public:
    // An attempt to leave the current page; a handler calls cancel() to keep the page.
    class LocationChange {
    public:
        explicit LocationChange(QString location) : location_(std::move(location)) {}
        const QString& location() const { return location_; }
        void cancel() { cancelled_ = true; }
        bool isCancelled() const { return cancelled_; }

    private:
        QString location_;
        bool cancelled_ = false;
    };

    struct Handlers {
        std::function<void()> complete;
        std::function<void(const QString& message)> error;
        std::function<void(const QString& location)> locationChanged;
        std::function<void(LocationChange& change)> locationChanging;
    };

    using Factory = std::function<std::unique_ptr<NativeWebView>()>;

    virtual ~NativeWebView() = default;

    // Replaces all handlers; empty handlers stop listening.
    virtual void setHandlers(Handlers handlers) = 0;
    virtual void attach(QWidget* surface) = 0;
    virtual void detach() = 0;
    virtual bool isAttached() const = 0;
    // The rectangle covered, in the surface's coordinates.
    virtual void setViewport(const QRect& viewport) = 0;
    virtual QRect viewport() const = 0;
    // Starts loading an address; completion or failure is reported later through the handlers.
    virtual void loadURL(const QString& address) = 0;
    // Draws what the view shows into a picture of the given size.
    virtual QImage drawViewPortToImage(const QSize& size) const = 0;
};

} // namespace pelmora
