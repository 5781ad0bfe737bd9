#pragma once

#include "pelmora/views/optin/OptInSkin.h"

namespace pelmora {

// Phone layout: the background holder under a scrolling area with the terms and the button.
class OptInPhoneSkin : public OptInSkin {
    Q_OBJECT
public:
    explicit OptInPhoneSkin(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* scroller_;
};

} // namespace pelmora
