#pragma once

#include "platform/NoTransitionEffect.h"

#include <QPointer>

class QGraphicsOpacityEffect;

namespace trelix {
class RunLoop;
}

namespace pelmora {

// A screen change without animation: the new screen stands in place of the old at once; only the
// action bar's contents fade in from the old to the new, over a few frames.
class NoTransition : public platform::NoTransitionEffect {
    Q_OBJECT
public:
    static constexpr int fadeFrames = 8;

    explicit NoTransition(QObject* parent = nullptr);
    ~NoTransition() override;

    bool isFading() const { return tick_ != 0; }

protected:
    void begin(const Context& context) override;

private:
    void stopFade();

    QPointer<QWidget> bar_;
    QPointer<QGraphicsOpacityEffect> effect_;
    trelix::RunLoop* loop_ = nullptr;
    unsigned long long tick_ = 0;
    int frame_ = 0;
};

} // namespace pelmora
