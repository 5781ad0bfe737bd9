#pragma once

#include <QString>

namespace pelmora {

// Anything that carries a style name (the application object).
class StyleNameClient {
public:
    virtual ~StyleNameClient() = default;
    virtual void setStyleName(const QString& styleName) = 0;
};

} // namespace pelmora
