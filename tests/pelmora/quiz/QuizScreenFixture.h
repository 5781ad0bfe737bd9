#pragma once

#include "QuizFixture.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/SectionFactory.h"
#include "support/ShellFixture.h"

#include <QSize>
#include <QTest>

namespace pelmora::test {

struct Device {
    const char* name;
    QSize pixels;
    double dpi;
};
// A phone, a tablet and the same tablet turned.
inline const Device kDevices[] = {
    {"phone", {480, 800}, 240.0}, {"tablet", {1280, 800}, 160.0}, {"tablet-portrait", {800, 1280}, 160.0}};

// The questionnaire fixture with the shell: a section opened from the main menu as a user does.
class QuizScreenFixture : public QuizFixture {
protected:
    // Opens a section from the main menu and lets the panel slide away.
    template <class ScreenType> ScreenType* open(ShellFixture& shell, pelmora::Section section) {
        QTest::mouseClick(shell.menu()->button(section), Qt::LeftButton);
        shell.frames(40);
        return qobject_cast<ScreenType*>(shell.navigator()->activeScreen());
    }
};

} // namespace pelmora::test
