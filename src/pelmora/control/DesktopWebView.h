#pragma once

#include "pelmora/control/NativeWebView.h"
#include "pelmora/control/RichTextPage.h"

#include <QPointer>
#include <QUrl>
#include <memory>

namespace pelmora {

// The desktop's native web view: a rich-text page widget laid over the drawing surface. Attaching
// makes it a child of the surface on top of everything; detaching takes it off the surface.
class DesktopWebView : public NativeWebView {
public:
    DesktopWebView();
    ~DesktopWebView() override;
    DesktopWebView(const DesktopWebView&) = delete;
    DesktopWebView& operator=(const DesktopWebView&) = delete;

    void setHandlers(Handlers handlers) override;
    void attach(QWidget* surface) override;
    void detach() override;
    bool isAttached() const override;
    void setViewport(const QRect& viewport) override;
    QRect viewport() const override { return viewport_; }
    void loadURL(const QString& address) override;
    QImage drawViewPortToImage(const QSize& size) const override;

    RichTextPage* page() const { return page_; }

private:
    // Shows the page text, adapted to the page widget's width, at the current location.
    void showPageText();
    void onAnchorClicked(const QUrl& link);
    void report(std::function<void(const Handlers&)> call);

    QPointer<RichTextPage> page_;
    Handlers handlers_;
    QRect viewport_;
    QString pageText_;
    QUrl location_;
    // Reports are posted to the run loop; they are dropped once this view is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace pelmora
