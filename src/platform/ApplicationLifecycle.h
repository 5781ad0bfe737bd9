#pragma once

#include <QObject>

namespace platform {

class Stage;

// The application's life cycle: pre-initialisation (before any screen exists), initialisation,
// application complete (the stage is on screen), then activation and deactivation whenever the
// window system moves the application to or from the foreground.
class ApplicationLifecycle : public QObject {
    Q_OBJECT
public:
    enum class Phase { Created, Preinitialized, Initialized, Complete };

    explicit ApplicationLifecycle(QObject* parent = nullptr);
    ~ApplicationLifecycle() override;

    // The life cycle created first and still alive, or nullptr.
    static ApplicationLifecycle* instance();

    // Emits preinitialize and initialize at once, then applicationComplete once the stage has been
    // shown (right after the next turn of the event loop if it is already on screen). Runs once.
    void start(Stage* stage);
    Phase phase() const { return phase_; }

    // Foreground state. Follows QGuiApplication::applicationStateChanged; tests may call it directly.
    // Emits activate or deactivate only when the state changes.
    void setActive(bool active);
    bool isActive() const { return active_; }

Q_SIGNALS:
    void preinitialize();
    void initialize();
    void applicationComplete();
    void activate();
    void deactivate();

private:
    void complete();

    Phase phase_ = Phase::Created;
    bool active_ = true;
};

} // namespace platform
