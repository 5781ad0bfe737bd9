/*
 * Stands in for the application's shell and keeps the requests made to it in public fields that
 * tests read. Construction remembers the current shell and destruction restores it, so nested
 * instances must end in reverse order.
 */
#pragma once

#include "pelmora/views/Shell.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace pelmora::test {

// Registers itself as the shell for its lifetime and records what screens ask of it.
class RecordingShell : public Shell {
public:
    RecordingShell() : previous_(Shell::current()) { Shell::setCurrent(this); }
    ~RecordingShell() override { Shell::setCurrent(previous_); }
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    void setActionBarLook(const QString& mode) override { looks << mode; }
    // name() gives the "#rrggbb" form, so transparency is not recorded.
    void setTitleColor(const QColor& color) override { titleColors << color.name(); }
    void toggleMainMenu() override {
        ++toggles;
        menuOpen = !menuOpen;
    }
    bool isMainMenuOpen() const override { return menuOpen; }

    QStringList looks;
    QStringList titleColors;
    int toggles = 0;
    bool menuOpen = false;

private:
    Shell* previous_;
};

} // namespace pelmora::test
