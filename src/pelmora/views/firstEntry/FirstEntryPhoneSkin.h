#pragma once

#include "pelmora/views/firstEntry/FirstEntrySkin.h"

namespace pelmora {

// Phone layout: a filled rectangle, the background holder, a scrolling area with the form and
// its two buttons (send with a white arrow), and the busy layer on top.
class FirstEntryPhoneSkin : public FirstEntrySkin {
    Q_OBJECT
public:
    explicit FirstEntryPhoneSkin(QWidget* parent = nullptr);
};

} // namespace pelmora
