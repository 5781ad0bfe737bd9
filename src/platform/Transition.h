#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace platform {

class ActionBar;

// A change from one screen to the next inside a navigator's screen area. The navigator places the
// incoming screen, calls start() and waits for `done`; it never owns the transition.
class Transition : public QObject {
    Q_OBJECT
public:
    enum class Direction { Forward, Backward };

    struct Context {
        QWidget* area = nullptr; // the navigator's screen area; both screens are its children
        QWidget* from = nullptr; // outgoing screen, may be nullptr
        QWidget* to = nullptr;   // incoming screen, may be nullptr
        ActionBar* actionBar = nullptr;
        Direction direction = Direction::Forward; // Backward for pops
    };

    explicit Transition(QObject* parent = nullptr);
    ~Transition() override;

    // Runs the change; `done` is called exactly once, when both screens stand at their end places.
    // Starting while a run is in progress finishes that run first.
    void start(const Context& context, std::function<void()> done);
    // Jumps to the end at once.
    void finish();
    // Puts the screens at their end places without calling `done` (its owner is going away).
    void abandon();
    bool isRunning() const { return running_; }

    // When false, every transition ends at once (tests, reduced-motion settings).
    static void setAnimationsEnabled(bool enabled);
    static bool animationsEnabled();

protected:
    // Begins the effect; call complete() when it is over (possibly from inside begin()).
    virtual void begin(const Context& context) = 0;
    // Puts both screens at their end places now; complete() follows from finish().
    virtual void jumpToEnd(const Context& context) = 0;
    void complete();

private:
    // The context of the run, guarded: a screen may be deleted while it is on its way.
    Context context() const;
    void keep(const Context& context);
    void forget();

    QPointer<QWidget> area_;
    QPointer<QWidget> from_;
    QPointer<QWidget> to_;
    QPointer<QWidget> actionBar_;
    Direction direction_ = Direction::Forward;
    std::function<void()> done_;
    bool running_ = false;
};

} // namespace platform
