#pragma once

#include "platform/Transition.h"

namespace platform {

// The incoming screen simply replaces the outgoing one.
class NoTransitionEffect : public Transition {
    Q_OBJECT
public:
    explicit NoTransitionEffect(QObject* parent = nullptr);

protected:
    void begin(const Context& context) override;
    void jumpToEnd(const Context& context) override;
};

} // namespace platform
