#pragma once

#include "pelmora/views/firstEntry/FirstEntrySkin.h"

namespace pelmora {

// Tablet layout: the same layers as on phones, with the form in a centred group and picture
// buttons for send and skip.
class FirstEntryTabletSkin : public FirstEntrySkin {
    Q_OBJECT
public:
    explicit FirstEntryTabletSkin(QWidget* parent = nullptr);
};

} // namespace pelmora
