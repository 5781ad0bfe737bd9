#pragma once

#include "pelmora/views/SectionScreen.h"

#include <cstdint>

namespace pelmora {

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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeAndLoad();
    void placeAndShow();
    bool isOnSurface() const;
    void cancelPending(std::int32_t& id);

    QString pagePath_;
    std::int32_t firstLoad_ = -1;
    std::int32_t resized_ = -1;
};

} // namespace pelmora
