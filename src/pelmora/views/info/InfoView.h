#pragma once

#include "pelmora/views/SectionScreen.h"

namespace pelmora {

class BusyIndicator;
class PageArea;

// The information screen: writes the information page and shows it in the shared web view over
// the whole screen, a second after it is created and again after each change of size.
class InfoView : public SectionScreen {
    Q_OBJECT
public:
    static constexpr int firstLoadDelayMs = 1000;
    static constexpr int resizeDelayMs = 100;

    explicit InfoView(QWidget* parent = nullptr);
    ~InfoView() override;

    // The full path of the written page (empty if it could not be written).
    QString pagePath() const { return pagePath_; }
    // The screen's rectangle on the drawing surface; empty while it is not on it.
    QRect rectOnSurface() const;
    // The page over the whole screen.
    PageArea* pageArea() const { return pageArea_; }
    // Shown until the page is placed, and while it waits to be placed again after a resize.
    BusyIndicator* busyIndicator() const { return busy_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString pagePath_;
    PageArea* pageArea_;
    BusyIndicator* busy_;
};

} // namespace pelmora
