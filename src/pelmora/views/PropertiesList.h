#pragma once

#include "platform/ListView.h"

namespace pelmora {

class PropertiesListSkin;

// The calculator forms' list: rows laid out vertically with room for at least
// requestedMinRowCount rows, never scrolling, cut to a rounded outline by PropertiesListSkin.
class PropertiesList : public platform::ListView {
    Q_OBJECT
public:
    explicit PropertiesList(QWidget* parent = nullptr);

    PropertiesListSkin* skin() const { return skin_; }

private:
    PropertiesListSkin* skin_;
};

} // namespace pelmora
