#pragma once

#include "pelmora/views/optin/OptInSkin.h"

class QLabel;

namespace pelmora {

// Tablet layout: the background holder under a fixed group with the terms, the button and a
// picture of two health professionals.
class OptInTabletSkin : public OptInSkin {
    Q_OBJECT
public:
    explicit OptInTabletSkin(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* group_;
    QLabel* doctors_;
};

} // namespace pelmora
