#pragma once

#include <QObject>

namespace platform {

// Enter and Return press the focused button as Space does, in every window of the program. Text
// fields and lists keep their own meaning of those keys.
class ButtonKeys : public QObject {
    Q_OBJECT
public:
    // Installs the one filter on the application (once; nothing without an application).
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ButtonKeys() = default;
};

} // namespace platform
