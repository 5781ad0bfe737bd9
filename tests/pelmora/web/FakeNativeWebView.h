#pragma once

#include "pelmora/control/NativeWebView.h"

#include <QStringList>
#include <QWidget>

namespace pelmora::test {

// A native view that only records what is done to it; the test decides when a load completes.
class FakeNativeWebView : public NativeWebView {
public:
    explicit FakeNativeWebView(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~FakeNativeWebView() override {
        if (destroyed_)
            ++*destroyed_;
    }
    void setHandlers(Handlers h) override { handlers = std::move(h); }
    void attach(QWidget* s) override {
        surface = s;
        attached = true;
    }
    void detach() override { attached = false; }
    bool isAttached() const override { return attached; }
    void setViewport(const QRect& r) override { rect = r; }
    QRect viewport() const override { return rect; }
    void loadURL(const QString& address) override { loads << address; }
    QImage drawViewPortToImage(const QSize& size) const override {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        return picture;
    }

    // Reports the completion of the last load, as the native view would.
    void completeLoad() const {
        if (handlers.complete)
            handlers.complete();
    }

    Handlers handlers;
    QWidget* surface = nullptr;
    bool attached = false;
    QRect rect;
    QStringList loads;

private:
    int* destroyed_;
};

} // namespace pelmora::test
