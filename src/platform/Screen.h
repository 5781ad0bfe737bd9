#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace platform {

class PanelStates;
class ScreenNavigator;

// One screen of a navigator: a title, the widgets it lends to the action bar, named states that
// belong to state groups, and notices when it becomes or stops being its navigator's active screen.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(QWidget* parent = nullptr);
    ~Screen() override;

    QString title() const { return title_; }
    void setTitle(const QString& title);

    // Data handed to the screen by whoever creates or pushes it.
    QVariant data() const { return data_; }
    void setData(const QVariant& data);

    // Declares a state and the groups it belongs to. Declaring it again replaces its groups.
    void addState(const QString& name, const QStringList& groups = {});
    bool hasState(const QString& name) const;
    QStringList states() const;
    QStringList groupsOf(const QString& state) const;
    // Moves to a declared state; an unknown name changes nothing and returns false. The first
    // declared state is the current one until another is set.
    bool setCurrentState(const QString& name);
    QString currentState() const;
    // Whether the current state belongs to the group.
    bool isInStateGroup(const QString& group) const;
    // The states themselves, for widgets shown in some states only and for fades between states.
    PanelStates& panelStates() const { return *states_; }

    // The navigator that shows this screen, or nullptr.
    ScreenNavigator* navigator() const { return navigator_; }
    // Whether this is the active screen of an active navigator.
    bool isActive() const { return active_; }

    // Whether the navigator shows its action bar over this screen (true by default).
    bool actionBarVisible() const { return actionBarVisible_; }
    void setActionBarVisible(bool visible);

    // Widgets shown in the action bar's navigation and action areas while this screen is active.
    // The screen owns them; setting another deletes the previous one.
    void setNavigationContent(QWidget* content);
    QWidget* navigationContent() const { return navigationContent_; }
    void setActionContent(QWidget* content);
    QWidget* actionContent() const { return actionContent_; }

Q_SIGNALS:
    void titleChanged(const QString& title);
    void dataChanged(const QVariant& data);
    void stateChanged(const QString& state, const QString& previous);
    void actionBarVisibleChanged(bool visible);
    void actionBarContentChanged();
    // The screen became the active screen of its navigator.
    void viewActivate();
    // The screen stopped being the active screen (popped, covered, replaced or its navigator hidden).
    void viewDeactivate();

private:
    friend class ScreenNavigator;
    void setNavigator(ScreenNavigator* navigator) { navigator_ = navigator; }
    void setActive(bool active);
    void replaceContent(QPointer<QWidget>& slot, QWidget* content);

    QString title_;
    QVariant data_;
    PanelStates* states_;
    ScreenNavigator* navigator_ = nullptr;
    bool active_ = false;
    bool actionBarVisible_ = true;
    QPointer<QWidget> navigationContent_;
    QPointer<QWidget> actionContent_;
};

} // namespace platform
