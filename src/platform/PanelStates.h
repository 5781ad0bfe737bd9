#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QGraphicsOpacityEffect;
class QWidget;

namespace trelix {
class RunLoop;
}

namespace platform {

// Named states for any panel: the states and the groups each belongs to, widgets shown in some
// states only, a notice on each change, and an optional fade between states stepped by the run
// loop's frame tick. The first declared state is the current one until another is set.
class PanelStates : public QObject {
    Q_OBJECT
public:
    // Belongs to `panel` and goes with it.
    explicit PanelStates(QWidget* panel);
    ~PanelStates() override;

    // Declares a state and the groups it belongs to. Declaring it again replaces its groups.
    void addState(const QString& name, const QStringList& groups = {});
    bool hasState(const QString& name) const;
    QStringList states() const;
    QStringList groupsOf(const QString& state) const;
    // Moves to a declared state; an unknown name changes nothing and returns false.
    bool setCurrentState(const QString& name);
    QString currentState() const { return current_; }
    bool isInStateGroup(const QString& group) const;

    // Shows `widget` only while the current state is one of `names` (state or group names); it is
    // shown or hidden at once to match the current state.
    void showOnlyIn(QWidget* widget, const QStringList& names);
    // Whether `widget` belongs to the current state (widgets never given to showOnlyIn always do).
    bool isShownNow(const QWidget* widget) const;

    // Frames of the fade between states; 0 (the default) switches at once.
    void setFadeFrames(int frames);
    int fadeFrames() const { return fadeFrames_; }
    bool isFading() const { return tick_ != 0; }
    // Ends a running fade at once, leaving every widget as the current state wants it.
    void finishFade();

Q_SIGNALS:
    void stateChanged(const QString& state, const QString& previous);
    // A fade reached its end (also when finished early).
    void fadeFinished();

private:
    struct State {
        QString name;
        QStringList groups;
    };
    struct Member {
        QPointer<QWidget> widget;
        QStringList names;
    };
    struct Fading {
        QPointer<QWidget> widget;
        QPointer<QGraphicsOpacityEffect> effect;
        bool in;
    };
    bool wanted(const Member& member) const;
    void applyAtOnce();
    void startFade();
    void stepFade();

    std::vector<State> states_;
    std::vector<Member> members_;
    std::vector<Fading> fading_;
    QString current_;
    int fadeFrames_ = 0;
    int frame_ = 0;
    std::uint64_t tick_ = 0;
    // The loop the fade's tick was taken from, which is the one to give it back to.
    trelix::RunLoop* tickLoop_ = nullptr;
};

} // namespace platform
