// The questionnaires driven as switch access and voice control drive them: accessible actions and
// set text only, with the keyboard put where the work goes on after each alert.
#include "QuizScreenFixture.h"
#include "pelmora/views/KVS.h"
#include "pelmora/views/components/PageScroller.h"
#include "pelmora/views/kvs/KVSScreen.h"
#include "pelmora/views/kvs/KVSSkin.h"
#include "pelmora/views/kvs/QuizGroup.h"
#include "pelmora/views/kvs/QuizItemRenderer.h"
#include "platform/ChoiceRow.h"
#include "platform/TextInput.h"
#include "support/ShellFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>

using namespace pelmora;
using pelmora::test::Device;
using pelmora::test::kDevices;
using pelmora::test::QuizScreenFixture;
using pelmora::test::ShellFixture;

namespace {

// Its helpers reach the widgets through their accessible interface, without mouse or key events,
// so a control that assistive technology cannot operate fails the test.
class QuizAccess : public QuizScreenFixture {
protected:
    // Runs one named action of the widget. An action the widget does not offer fails here, with
    // its object name in the message.
    static void act(QWidget* w, const QString& action) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face->actionInterface(), nullptr);
        ASSERT_TRUE(face->actionInterface()->actionNames().contains(action)) << qPrintable(w->objectName());
        face->actionInterface()->doAction(action);
    }
    // Answers the item shown at `index` with the option worth `value`, by its Toggle action.
    static void answer(QuestionnaireSkin* skin, int index, double value) {
        // Information rows carry no option and are passed over. Comparing the points with == is
        // exact, as the values used are whole or half points.
        for (QuizItemRenderer* row : skin->quizGroups().at(index)->renderers()) {
            if (!row->isInformation() && row->data().points() == value)
                return act(row->choice(), QAccessibleActionInterface::toggleAction());
        }
        // Reached only when no option matched, because a match returns from the loop.
        ADD_FAILURE() << "no option " << value << " in item " << index;
    }
    static void layOut() {
        // Handling one event can post another, as nested layouts do, so a single pass may leave
        // the geometry unfinished.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The keyboard is on the item's first answer, and the item is in view.
    static void expectWorkAt(QuestionnaireSkin* skin, int index) {
        QuizGroup* group = skin->quizGroups().at(index);
        EXPECT_EQ(QApplication::focusWidget(), group->focusChain().value(0)) << "item " << index;
        QWidget* viewport = skin->scrollContainer()->viewport();
        // The group's rectangle in the viewport's coordinates. Any overlap counts as in view,
        // since an item may be taller than what is left of the screen.
        const QRect onViewport(group->mapTo(viewport, QPoint(0, 0)), group->size());
        EXPECT_TRUE(viewport->rect().intersects(onViewport)) << "item " << index << " is in view";
    }
};

} // namespace

TEST_F(QuizAccess, AKvsAnsweredByToggleAndSetTextAloneWithTheFocusWhereTheWorkGoesOn) {
    // The whole path is run again from the start on each of the first two devices, with a shell
    // and a screen of its own.
    for (const Device& d : {kDevices[0], kDevices[1]}) {
        SCOPED_TRACE(d.name);
        ShellFixture shell(services, d.pixels, d.dpi);
        auto* screen = open<KVSScreen>(shell, pelmora::Section::KVS);
        ASSERT_NE(screen, nullptr);
        shell.stage->activateWindow();
        // Qt reports a focus widget only while one of the application's windows is active, so the
        // focus checks below depend on this wait.
        QTRY_VERIFY(shell.stage->isActiveWindow());
        KVSSkin* skin = screen->skin();
        notifications.clear();

        QAccessibleInterface* name = QAccessible::queryAccessibleInterface(skin->idPatient());
        // Replacing the range from 0 to 0 of the empty field inserts the name.
        name->editableTextInterface()->replaceText(0, 0, QStringLiteral("Rita"));
        EXPECT_EQ(screen->kvs()->patientName(), QStringLiteral("Rita"));
        auto* female = skin->sex()->findChild<platform::ChoiceRow*>(QStringLiteral("sexFem"));
        ASSERT_NE(female, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(female)->role(), QAccessible::RadioButton);
        act(female, QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(screen->kvs()->patientSex(), Questionnaire::FEM);

        // A push button's Press is an animated click: it lands a moment later.
        act(skin->btnStart(), QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(screen->currentState(), Questionnaire::QUIZ);
        // Lets the fade from the start panel run out, with two frames to spare, before the items
        // are used.
        shell.frames(QuestionnaireSkin::fadeFrames + 2);
        layOut();
        // answer() takes its item by index, so all six have to be there.
        ASSERT_EQ(skin->quizGroups().size(), 6);
        // Screening 9, then the step's alert: the keyboard goes to the first of the new items.
        const double screening[] = {2, 3, 2, 2, 0, 0};
        for (int i = 0; i < 6; ++i)
            answer(skin, i, screening[i]);
        act(skin->btnCalculate(), QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(notifications.alerts().size(), 1u);
        EXPECT_TRUE(notifications.alerts()[0].second.startsWith(QStringLiteral("Seu escore: 9 pontos.")));
        notifications.clear();
        ASSERT_EQ(skin->quizGroups().size(), 18);
        expectWorkAt(skin, 6);

        // Part of the assessment: the refusal leads to the first item left unanswered.
        const double assessment[] = {1, 1, 0, 2, 0.5, 1, 0.5, 1, 0, 0, 1, 0};
        for (int i = 0; i < 4; ++i)
            answer(skin, 6 + i, assessment[i]);
        // Back to the top, so that finding item 10 in view shows that the refusal scrolled to it.
        skin->scrollContainer()->verticalScrollBar()->setValue(0);
        act(skin->btnCalculate(), QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(notifications.alerts().size(), 1u);
        expectOneAlert(QStringLiteral("Aviso"), Questionnaire::UNANSWERED);
        expectWorkAt(skin, 10);

        // Values 4 to 11 go to items 10 to 17, the ones still open.
        for (int i = 4; i < 12; ++i)
            answer(skin, 6 + i, assessment[i]);
        act(skin->btnCalculate(), QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(screen->currentState(), Questionnaire::EVALUATION);
        EXPECT_TRUE(notifications.alerts().empty());
        shell.frames(QuestionnaireSkin::fadeFrames + 2);
        act(skin->btnSend(), QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(notifications.mails().size(), 1u);
        const QString body = notifications.mails()[0].second;
        EXPECT_EQ(lineAfter(body, QStringLiteral("Identificação do Paciente:")), QStringLiteral("Rita"));
        EXPECT_EQ(lineAfter(body, QStringLiteral("Sexo:")), QStringLiteral("Feminino"));
        EXPECT_EQ(lineAfter(body, QStringLiteral("Avaliação total (máximo 30 pontos):")),
                  QStringLiteral("17.00"));
        // The recorder is shared by both devices, and the next one counts its alerts and mails
        // from zero.
        notifications.clear();
    }
}
