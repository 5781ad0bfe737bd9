// The questionnaire screens on real widgets in the application's shell, on a phone and on a
// tablet (also turned): a full KVS through both steps and an EAT-10, each mailed. Each state is also saved as
// a picture under build/screenshots/quiz.
#include "QuizScreenFixture.h"
#include "pelmora/model/EATQuestions.h"
#include "pelmora/views/EAT.h"
#include "pelmora/views/KVS.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/components/PageScroller.h"
#include "pelmora/views/eat/EATScreen.h"
#include "pelmora/views/eat/EATSkin.h"
#include "pelmora/views/kvs/EvaluationListItemRenderer.h"
#include "pelmora/views/kvs/KVSScreen.h"
#include "pelmora/views/kvs/KVSSkin.h"
#include "pelmora/views/kvs/QuizGroup.h"
#include "pelmora/views/kvs/QuizItemRenderer.h"
#include "pelmora/views/skins/ActionbarSkin.h"
#include "platform/ActionBar.h"
#include "platform/ChoiceRow.h"
#include "platform/FocusRing.h"
#include "platform/ListView.h"
#include "platform/PanelStates.h"
#include "platform/TextInput.h"
#include "support/ShellFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace pelmora;
using namespace Qt::StringLiterals;
using pelmora::test::Device;
using pelmora::test::kDevices;
using pelmora::test::QuizScreenFixture;
using pelmora::test::ShellFixture;
using Section = pelmora::Section;

namespace {

// Drives the screens by mouse and keys and reads the results from widgets, model and recorded
// notifications. The helpers that click scroll to their target first, and they let pending layout
// run before that, because positions are stale until then.
class QuizScreens : public QuizScreenFixture {
protected:
    // Lets a fade between states end.
    static void settle(ShellFixture& shell, QuestionnaireSkin* skin) {
        // Two frames more than the fade takes, so it has surely ended before the check below.
        shell.frames(QuestionnaireSkin::fadeFrames + 2);
        layOut();
        EXPECT_FALSE(skin->panelStates()->isFading());
    }

    // Types key by key, so checks that run on each change see every stage of the text. The field
    // is not emptied first: a caller replacing a value has to clear it, or the keys are added to
    // it.
    static void typeInto(QLineEdit* field, const QString& text) {
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // Taps the row of the option worth `value` of the item shown at `index`.
    static void tap(QuestionnaireSkin* skin, int index, const QString& value) {
        QuizGroup* group = skin->quizGroups().at(index);
        // Information rows carry no answer and are passed over. Comparing the points exactly works
        // because values such as 0.5 and 2 have an exact binary form.
        for (QuizItemRenderer* row : group->renderers()) {
            if (!row->isInformation() && row->data().points() == value.toDouble()) {
                scrollTo(skin, row);
                // Hits the row near its left edge at half height, so the tap does not depend on
                // how long the label is.
                QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, row->height() / 2));
                return;
            }
        }
        // Reached only when no row matched, since a hit returns from inside the loop.
        ADD_FAILURE() << "no option " << value.toStdString() << " in item " << index;
    }

    static void scrollTo(QuestionnaireSkin* skin, QWidget* w) {
        // Scrolling goes by the widget's current geometry, which is wrong for rows just built
        // until the layout has run.
        layOut();
        skin->scrollContainer()->ensureWidgetVisible(w);
    }

    static void click(QuestionnaireSkin* skin, QAbstractButton* button) {
        // A button below the visible part of the page has to be brought into view, as a user would
        // do.
        scrollTo(skin, button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Layout requests are posted events: they run here, as the event loop would run them.
    static void layOut() {
        // Several rounds, because handling one layout request can post another for a parent or
        // child.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Saves a picture for people to look at; it is compared with nothing, and the test fails only
    // when the file cannot be written.
    static void shoot(ShellFixture& shell, const QString& name) {
        layOut();
        const QString dir = QStringLiteral(PELMORA_BUILD_DIR "/screenshots/quiz");
        QDir().mkpath(dir);
        EXPECT_TRUE(shell.stage->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // Gives one text per row, with a bar between the label's two parts and the value, such as
    // "Escore de controle|9.00".
    static QStringList evaluationTexts(QuestionnaireSkin* skin) {
        QStringList texts;
        for (int i = 0; i < skin->evaluationList()->count(); ++i) {
            auto* row = qobject_cast<EvaluationListItemRenderer*>(skin->evaluationList()->rendererAt(i));
            texts << row->lbl1()->text() + row->lbl2()->text() + QStringLiteral("|") + row->lbl3()->text();
        }
        return texts;
    }

    // The action bar's background name. On the phone it follows the state: "none" at the start,
    // "info" in the questions, "infoPadding" in the evaluation. On the tablet it stays "none".
    static QString look(ShellFixture& shell) { return shell.skin->actionbarSkin()->background(); }
};

} // namespace

TEST_F(QuizScreens, KvsThroughBothStepsAndMailed) {
    // Two days before the patient's birthday on 7 March, so the age is 2026 - 1950 - 1 = 75.
    setToday(QDate(2026, 3, 5));
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.name);
        const QString tag = QString::fromLatin1(d.name);
        const bool phone = tag == QLatin1String("phone");
        // Each device gets a shell of its own, while the services and the recorded notifications
        // are shared by all rounds.
        ShellFixture shell(services, d.pixels, d.dpi);
        auto* screen = open<KVSScreen>(shell, Section::KVS);
        ASSERT_NE(screen, nullptr);
        KVSSkin* skin = screen->skin();
        EXPECT_EQ(skin->objectName(),
                  phone ? QStringLiteral("KVSPhoneSkin") : QStringLiteral("KVSTabletSkin"));
        EXPECT_EQ(screen->title(), phone ? QStringLiteral("KVS®") : QStringLiteral("KVS - Dorvel®"));
        EXPECT_EQ(look(shell), QStringLiteral("none"));
        EXPECT_EQ(screen->currentState(), Questionnaire::START);
        EXPECT_TRUE(skin->btnStart()->isVisible());
        EXPECT_FALSE(skin->btnCalculate()->isVisible());
        EXPECT_FALSE(skin->evaluationContainer()->isVisible());
        // Only the tablet skin has a field for the age; on the phone the pointer is null, so later
        // uses are guarded by the device.
        EXPECT_EQ(skin->inpAge() != nullptr, !phone);
        EXPECT_EQ(screen->btnBack(), nullptr);
        // Drops what an earlier device left, so the counts of alerts and mails below start from
        // zero.
        notifications.clear();

        // The patient: the day needs a valid value, the leading zero is tolerated.
        typeInto(skin->idPatient(), QStringLiteral("Ana & <Lima>"));
        typeInto(skin->bdDay(), QStringLiteral("32"));
        expectOneAlert(QStringLiteral("Aviso"), QStringLiteral("Coloque uma data válida."));
        // A refused day is also taken out of the field, so the next typing starts from an empty
        // one.
        EXPECT_EQ(skin->bdDay()->text(), QString());
        typeInto(skin->bdDay(), QStringLiteral("07"));
        // The letter is dropped without an alert, and the digit before it stays.
        typeInto(skin->bdMonth(), QStringLiteral("3x"));
        EXPECT_EQ(skin->bdMonth()->text(), QStringLiteral("3"));
        typeInto(skin->bdYear(), QStringLiteral("1950"));
        EXPECT_EQ(screen->kvs()->age(), QStringLiteral("75"));
        if (!phone) {
            EXPECT_EQ(skin->inpAge()->text(), QStringLiteral("75"));
            EXPECT_TRUE(skin->inpAge()->isReadOnly());
        }
        typeInto(skin->cm(), QStringLiteral("1650"));
        // The field takes three characters, so the fourth key has no effect.
        EXPECT_EQ(skin->cm()->text(), QStringLiteral("165"));
        // Clicks the row itself, which shows that the choice also reaches the model and not only
        // the widget.
        QTest::mouseClick(skin->sex()->findChild<platform::ChoiceRow*>(QStringLiteral("sexFem")),
                          Qt::LeftButton);
        EXPECT_EQ(screen->kvs()->patientSex(), Questionnaire::FEM);
        shoot(shell, QStringLiteral("kvs-start-") + tag);

        click(skin, skin->btnStart());
        settle(shell, skin);
        EXPECT_EQ(screen->currentState(), Questionnaire::QUIZ);
        // The bar changes with the state on the phone alone.
        EXPECT_EQ(look(shell), phone ? QStringLiteral("info") : QStringLiteral("none"));
        EXPECT_FALSE(skin->btnStart()->isVisible());
        // Only the screening is shown so far; the other twelve items come after its calculation.
        ASSERT_EQ(skin->quizGroups().size(), 6);
        EXPECT_EQ(skin->quizGroups()[0]->lblIndex()->text(), QStringLiteral("A"));
        for (QuizItemRenderer* row : skin->quizGroups()[0]->renderers())
            EXPECT_GE(row->height(), QuizItemRenderer::minimumRowHeight);
        // The group of marks is named after its question, so a screen reader can say what is being
        // answered.
        EXPECT_EQ(skin->quizGroups()[0]->answers()->accessibleName(),
                  screen->kvs()->collection()[0].question);

        // Screening 9: A 2, B 3, C 2, D 2, E 0, F 0.
        const char* screening[] = {"2", "3", "2", "2", "0", "0"};
        for (int i = 0; i < 6; ++i)
            tap(skin, i, QLatin1String(screening[i]));
        shoot(shell, QStringLiteral("kvs-quiz-") + tag);
        // No settle here: at 9 points the page stays in the question state and grows, so there is
        // no change of state to wait for.
        click(skin, skin->btnCalculate());
        ASSERT_EQ(notifications.alerts().size(), 1u);
        EXPECT_TRUE(notifications.alerts()[0].second.startsWith(QStringLiteral("Seu escore: 9 pontos.\n")));
        notifications.clear();
        // The six screening items stay at the top and twelve are added, which is why the
        // assessment starts at index 6.
        ASSERT_EQ(skin->quizGroups().size(), 18);
        EXPECT_FALSE(skin->quizGroups()[0]->renderers()[0]->choice()->isEnabled());
        // A tap on a locked row changes nothing.
        tap(skin, 0, QStringLiteral("0"));
        // Still the option worth 2 that was tapped during the screening.
        EXPECT_EQ(screen->kvs()->collection()[0].group()->selectedIndex(), 2);
        // Item K: three information lines without a mark, then three options.
        QuizGroup* k = skin->quizGroups()[10];
        EXPECT_EQ(k->lblIndex()->text(), QStringLiteral("K"));
        // Asks for visibility within the group, as the mark must be hidden itself and not just
        // scrolled out of view.
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(k->renderers()[i]->choice()->isVisibleTo(k));
        // Row 4 is the second option, because the three information rows count as rows too.
        EXPECT_TRUE(k->renderers()[4]->label()->text().startsWith(QStringLiteral("0.5 = ")));

        // Calculating before the assessment is answered is refused.
        click(skin, skin->btnCalculate());
        // This also clears the recorded alerts, so the empty list after the next calculation
        // proves that it was accepted.
        expectOneAlert(QStringLiteral("Aviso"), QStringLiteral("Favor responder todas as questões"));
        // Assessment 8: G 1, H 1, I 0, J 2, K 0.5, L 1, M 0.5, N 1, O 0, P 0, Q 1, R 0.
        const char* assessment[] = {"1", "1", "0", "2", "0.5", "1", "0.5", "1", "0", "0", "1", "0"};
        // The loop counts from item G, hence the 6. The points add up to 1 + 1 + 2 + 0.5 + 1 + 0.5
        // + 1 + 1 = 8.
        for (int i = 0; i < 12; ++i)
            tap(skin, 6 + i, QLatin1String(assessment[i]));
        // Brings item K with its information lines into the picture.
        scrollTo(skin, skin->quizGroups()[10]);
        shoot(shell, QStringLiteral("kvs-quiz-step2-") + tag);
        click(skin, skin->btnCalculate());
        settle(shell, skin);
        EXPECT_TRUE(notifications.alerts().empty());
        EXPECT_EQ(screen->currentState(), Questionnaire::EVALUATION);
        EXPECT_EQ(look(shell), phone ? QStringLiteral("infoPadding") : QStringLiteral("none"));
        EXPECT_TRUE(skin->evaluationContainer()->isVisible());
        EXPECT_FALSE(skin->scrollContainer()->isVisible());
        // The rows give the assessment, the screening and their sum: 8 + 9 = 17.
        EXPECT_EQ(evaluationTexts(skin),
                  (QStringList{u"Avaliação (máximo de 16 pontos)|8.00"_s, u"Escore de controle|9.00"_s,
                               u"Avaliação total (máximo de 30 pontos)|17.00"_s}));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(skin->evaluationList()->rendererAt(i)->height(), EvaluationListItemRenderer::rowHeight);
        EXPECT_EQ(skin->lblPatientState()->text(), KVS::AT_RISK);
        EXPECT_TRUE(skin->legendGroup()->isVisible());
        ASSERT_NE(screen->btnBack(), nullptr);
        // The button the screen hands out must be the very one that stands in the action bar, not
        // a second copy.
        EXPECT_EQ(shell.navigator()->actionBar()->findChild<QToolButton*>(QStringLiteral("btnBack")),
                  screen->btnBack());
        shoot(shell, QStringLiteral("kvs-evaluation-") + tag);

        click(skin, skin->btnSend());
        // One tap sends one mail; the alerts raised earlier are recorded apart from it.
        ASSERT_EQ(notifications.mails().size(), 1u);
        const auto mail = notifications.mails()[0];
        EXPECT_EQ(mail.first, QStringLiteral("Aplicativo Pelmora BR: KVS - 5/3/2026"));
        const QString& b = mail.second;
        EXPECT_EQ(b.count(QStringLiteral("<p>")), 18);
        // The name was typed with markup characters and shows in the field as typed; only the mail
        // escapes it.
        EXPECT_EQ(lineAfter(b, QStringLiteral("Identificação do Paciente:")),
                  QStringLiteral("Ana &amp; &lt;Lima&gt;"));
        EXPECT_EQ(lineAfter(b, QStringLiteral("Sexo:")), QStringLiteral("Feminino"));
        EXPECT_EQ(lineAfter(b, QStringLiteral("Data Nasc.:")), QStringLiteral("07/3/1950"));
        EXPECT_EQ(lineAfter(b, QStringLiteral("Idade:")), QStringLiteral("75"));
        // The weight was never typed, and the questionnaire can be finished without it.
        EXPECT_EQ(lineAfter(b, QStringLiteral("Peso:")), QStringLiteral("--kg"));
        EXPECT_EQ(lineAfter(b, QStringLiteral("Altura:")), QStringLiteral("165cm"));
        EXPECT_EQ(lineAfter(b, QStringLiteral("Avaliação (máximo de 16 pontos):")), QStringLiteral("8.00"));
        EXPECT_EQ(lineAfter(b, QStringLiteral("Escore de controle:")), QStringLiteral("9.00"));
        // The mail's label has no "de" before the 30, unlike the row on the screen, so the two
        // texts cannot be shared.
        EXPECT_EQ(lineAfter(b, QStringLiteral("Avaliação total (máximo 30 pontos):")),
                  QStringLiteral("17.00"));
        EXPECT_EQ(lineAfter(b, QStringLiteral("Atenção:")), KVS::AT_RISK);
        const QuizItem& kItem = screen->kvs()->collection()[10];
        EXPECT_TRUE(b.contains(QStringLiteral("<b>") + kItem.question + QStringLiteral("<br>") +
                               kItem.informationLines().join(QStringLiteral("<br>")) +
                               QStringLiteral("</b>")));
        EXPECT_TRUE(b.contains(QStringLiteral("0.5 = Duas respostas sim</font></p>")));

        // Back to the questions: everything kept; a changed answer gives new values.
        QTest::mouseClick(screen->btnBack(), Qt::LeftButton);
        settle(shell, skin);
        EXPECT_EQ(screen->currentState(), Questionnaire::QUIZ);
        // The back button exists only in the evaluation and is gone once the questions show again.
        EXPECT_EQ(screen->btnBack(), nullptr);
        EXPECT_EQ(skin->idPatient()->text(), QStringLiteral("Ana & <Lima>"));
        // Item R goes from 0 to 1, so the total rises from 17 to 18. The assessment items can
        // still be changed after a calculation.
        tap(skin, 17, QStringLiteral("1"));
        click(skin, skin->btnCalculate());
        settle(shell, skin);
        EXPECT_EQ(evaluationTexts(skin).last(),
                  QStringLiteral("Avaliação total (máximo de 30 pontos)|18.00"));
        EXPECT_EQ(skin->lblPatientState()->text(), KVS::AT_RISK);
    }
}

TEST_F(QuizScreens, KvsFormRefusesImpossibleBodiesAndDatesAndLeavesNoHalfDate) {
    ShellFixture shell(services, kDevices[1].pixels, kDevices[1].dpi);
    auto* screen = open<KVSScreen>(shell, Section::KVS);
    ASSERT_NE(screen, nullptr);
    KVSSkin* skin = screen->skin();
    // Set after the section has opened, so the form has to ask the clock when a date is typed, not
    // when it is built.
    setToday(QDate(2026, 3, 5));
    notifications.clear();

    typeInto(skin->bdDay(), QStringLiteral("15"));
    typeInto(skin->bdMonth(), QStringLiteral("3"));
    typeInto(skin->bdYear(), QStringLiteral("1980"));
    // The birthday on 15 March is ten days ahead: 2026 - 1980 - 1 = 45.
    EXPECT_EQ(skin->inpAge()->text(), QStringLiteral("45"));
    // 31 April: the whole date and the age go, not the month alone.
    skin->bdDay()->clear();
    // 31 March is a real date, so this step raises no alert and the refusal can only come from the
    // month.
    typeInto(skin->bdDay(), QStringLiteral("31"));
    skin->bdMonth()->clear();
    // The first moment at which the three parts name a day that does not exist.
    typeInto(skin->bdMonth(), QStringLiteral("4"));
    expectOneAlert(QStringLiteral("Aviso"), QStringLiteral("Coloque uma data válida."));
    // The age goes as well, since it would otherwise belong to a date that is no longer there.
    for (QLineEdit* field : {skin->bdDay(), skin->bdMonth(), skin->bdYear(), skin->inpAge()})
        EXPECT_EQ(field->text(), QString()) << field->objectName().toStdString();

    // The weight shows a decimal comma; a height pasted in metres keeps its separator.
    typeInto(skin->kg(), QStringLiteral("70.5"));
    // The typed point is turned into the comma while typing.
    EXPECT_EQ(skin->kg()->text(), QStringLiteral("70,5"));
    skin->cm()->setFocus();
    // Pasting brings the whole text in at once and not key by key, so the field has to filter and
    // shorten it as a whole: "1,68 m" is cut to three characters.
    QGuiApplication::clipboard()->setText(QStringLiteral("1,68 m"));
    skin->cm()->paste();
    EXPECT_EQ(skin->cm()->text(), QStringLiteral("1,6"));
    // The height is judged when the quiz starts, because while typing "1,6" could not be told from
    // an unfinished entry.
    click(skin, skin->btnStart());
    expectOneAlert(QStringLiteral("Aviso"), QStringLiteral("Coloque a altura em centímetros (ex.: 168)."));
    // The refusal keeps the form on the page, so the height can be corrected there.
    EXPECT_EQ(screen->currentState(), Questionnaire::START);
    // Needed before typing again: the field is full with three characters.
    skin->cm()->clear();
    typeInto(skin->cm(), QStringLiteral("168"));
    click(skin, skin->btnStart());
    settle(shell, skin);
    EXPECT_TRUE(notifications.alerts().empty());
    EXPECT_EQ(screen->currentState(), Questionnaire::QUIZ);
}

// The points add up to 2 + 3 + 2 + 2 + 2 + 1 = 12, enough to end after the screening. The legend
// is then hidden, and the assessment row shows dashes.
TEST_F(QuizScreens, KvsScreeningOfTwelveEndsWithTheLegendHidden) {
    ShellFixture shell(services, kDevices[0].pixels, kDevices[0].dpi);
    auto* screen = open<KVSScreen>(shell, Section::KVS);
    ASSERT_NE(screen, nullptr);
    KVSSkin* skin = screen->skin();
    click(skin, skin->btnStart());
    settle(shell, skin);
    const char* screening[] = {"2", "3", "2", "2", "2", "1"};
    for (int i = 0; i < 6; ++i)
        tap(skin, i, QLatin1String(screening[i]));
    click(skin, skin->btnCalculate());
    settle(shell, skin);
    // No message about a second step, unlike the screening of 9 points.
    EXPECT_TRUE(notifications.alerts().empty());
    EXPECT_EQ(skin->lblPatientState()->text(), KVS::NORMAL);
    EXPECT_FALSE(skin->legendGroup()->isVisible());
    EXPECT_EQ(evaluationTexts(skin).first(), QStringLiteral("Avaliação (máximo de 16 pontos)|--"));
    click(skin, skin->btnSend());
    ASSERT_EQ(notifications.mails().size(), 1u);
    const QString b = notifications.mails()[0].second;
    // One paragraph for each of the six answers; the unasked items are not listed.
    EXPECT_EQ(b.count(QStringLiteral("<p>")), 6);
    EXPECT_EQ(lineAfter(b, QStringLiteral("Peso:")), QStringLiteral("--kg"));
    // The form was left empty, which does not stop the quiz, and the mail shows its marks for
    // empty values.
    EXPECT_EQ(lineAfter(b, QStringLiteral("Data Nasc.:")), QStringLiteral("//"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Identificação do Paciente:")), QStringLiteral("--"));
    shoot(shell, QStringLiteral("kvs-evaluation-normal-phone"));
}

TEST_F(QuizScreens, EatTenItemsWithTheAttentionNoticePlacedAndRemoved) {
    setToday(QDate(2026, 1, 1));
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.name);
        const QString tag = QString::fromLatin1(d.name);
        const bool phone = tag == QLatin1String("phone");
        ShellFixture shell(services, d.pixels, d.dpi);
        // Without this the mails of the device before would be counted in the check for a single
        // mail.
        notifications.clear();
        auto* screen = open<EATScreen>(shell, Section::EAT);
        ASSERT_NE(screen, nullptr);
        EATSkin* skin = screen->skin();
        EXPECT_EQ(screen->title(), phone
                                       ? QStringLiteral("EAT - 10")
                                       : QStringLiteral("Instrumento de Avaliação de Alimentação (EAT-10)"));
        EXPECT_EQ(look(shell), QStringLiteral("none"));
        EXPECT_EQ(screen->btnBack(), nullptr);
        typeInto(skin->idPatient(), QStringLiteral("Joao"));
        typeInto(skin->bdDay(), QStringLiteral("1"));
        typeInto(skin->bdMonth(), QStringLiteral("1"));
        typeInto(skin->bdYear(), QStringLiteral("1990"));
        shoot(shell, QStringLiteral("eat-start-") + tag);
        click(skin, skin->btnStart());
        settle(shell, skin);
        EXPECT_EQ(screen->btnBack(), nullptr);
        ASSERT_EQ(skin->quizGroups().size(), 10);
        // The EAT numbers its items, where the KVS uses letters.
        EXPECT_EQ(skin->quizGroups()[9]->lblIndex()->text(), QStringLiteral("10"));

        // Score 3: item 1 at 3, the others at 0.
        tap(skin, 0, QStringLiteral("3"));
        // All items need an answer before the score is given, so the zeros are tapped too.
        for (int i = 1; i < 10; ++i)
            tap(skin, i, QStringLiteral("0"));
        shoot(shell, QStringLiteral("eat-quiz-") + tag);
        click(skin, skin->btnCalculate());
        settle(shell, skin);
        EXPECT_EQ(screen->currentState(), Questionnaire::EVALUATION);
        EXPECT_EQ(evaluationTexts(skin), (QStringList{u"Avaliação (máximo de 40 pontos)|3.00"_s}));
        // Three points are enough for the notice; the second part of the test shows that two are
        // not.
        EXPECT_EQ(skin->lblPatientState()->text(), EAT::AT_RISK);
        // The label is put into the layout when needed, so its index tells whether it is there and
        // whether it stands in its place.
        EXPECT_EQ(skin->evaluationLayout()->indexOf(skin->lblAttention()), EATSkin::attentionPosition);
        EXPECT_TRUE(skin->lblAttention()->isVisible());
        ASSERT_NE(screen->btnBack(), nullptr);
        shoot(shell, QStringLiteral("eat-evaluation-") + tag);

        click(skin, skin->btnSend());
        ASSERT_EQ(notifications.mails().size(), 1u);
        EXPECT_EQ(notifications.mails()[0].first, QStringLiteral("Aplicativo Pelmora BR: EAT-10 - 1/1/2026"));
        const QString b = notifications.mails()[0].second;
        EXPECT_EQ(lineAfter(b, QStringLiteral("Idade:")), QStringLiteral("36"));
        EXPECT_EQ(lineAfter(b, QStringLiteral("Avaliação (máximo de 40 pontos):")), QStringLiteral("3.00"));
        const QList<QuizItem>& items = screen->eat()->collection();
        // The option's label is its points with one decimal and then the text of the scale, here
        // the entry at index 3.
        EXPECT_TRUE(b.contains(QStringLiteral("<b>1) ") + items[0].question +
                               QStringLiteral("</b><br>\n3.0 = ") + EATQuestions::scale()[3] +
                               QStringLiteral("</font></p>")));
        EXPECT_TRUE(b.contains(QStringLiteral("<b>10) ") + items[9].question +
                               QStringLiteral("</b><br>\n0.0 = Nenhum problema</font></p>")));
        EXPECT_FALSE(b.contains(u'@'));

        // Lower to 2: the notice goes, and stays gone on another calculation.
        for (int round = 0; round < 2; ++round) {
            // The first round takes the notice out. The second calculates again with the label
            // already out of the layout, so removing it must also work when there is nothing to
            // remove.
            QTest::mouseClick(screen->btnBack(), Qt::LeftButton);
            settle(shell, skin);
            tap(skin, 0, QStringLiteral("2"));
            click(skin, skin->btnCalculate());
            settle(shell, skin);
            EXPECT_EQ(skin->lblPatientState()->text(), QStringLiteral("--"));
            // Minus one means the label is in no position of this layout: it is taken out and not
            // merely hidden, so it leaves no gap.
            EXPECT_EQ(skin->evaluationLayout()->indexOf(skin->lblAttention()), -1);
            // Checked as well, since a widget taken out of a layout stays on its parent and would
            // still be painted unless it is hidden.
            EXPECT_FALSE(skin->lblAttention()->isVisible());
        }
        shoot(shell, QStringLiteral("eat-evaluation-low-") + tag);
    }
}

TEST_F(QuizScreens, KeyboardAloneAnswersAnItemAndTabGoesFormItemsCalculate) {
    ShellFixture shell(services, kDevices[1].pixels, kDevices[1].dpi);
    auto* screen = open<EATScreen>(shell, Section::EAT);
    ASSERT_NE(screen, nullptr);
    EATSkin* skin = screen->skin();
    click(skin, skin->btnStart());
    settle(shell, skin);
    QWidget* w = skin->idPatient();
    QStringList order;
    // The focus chain is a ring without an end, so the walk is bounded by a number of steps.
    for (int i = 0; i < 80 && w; ++i, w = w->nextInFocusChain()) {
        // Keeps what the Tab key would stop at: widgets that accept focus by Tab and are shown in
        // the current state.
        if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(skin))
            order << w->objectName();
    }
    const qsizetype day = order.indexOf(QStringLiteral("bdDay"));
    const qsizetype firstChoice = order.indexOf(QStringLiteral("choice"));
    const qsizetype calculate = order.indexOf(QStringLiteral("btnCalculate"));
    EXPECT_EQ(order.first(), QStringLiteral("idPatient"));
    EXPECT_LT(day, firstChoice);
    // Compares only the first mark with the button; the count below makes sure that the marks of
    // all items were met.
    EXPECT_LT(firstChoice, calculate);
    // Ten items with five options each.
    EXPECT_EQ(order.count(QStringLiteral("choice")), 50);

    // Space on a focused mark picks the option.
    QuizItemRenderer* row = skin->quizGroups()[2]->renderers()[1];
    row->choice()->setFocus();
    QTest::keyClick(row->choice(), Qt::Key_Space);
    // The items have no information rows here, so the second row is also option 1.
    EXPECT_EQ(screen->eat()->collection()[2].group()->selectedIndex(), 1);
    // Each mark speaks its own label, since the visible text belongs to another widget of the row.
    EXPECT_EQ(row->choice()->accessibleName(), row->data().label());
    // Tab moves on to the next item's marks; the focused row shows the keyboard's ring.
    QApplication::setActiveWindow(shell.stage.get());
    platform::FocusRing::lastInputWasKey(); // starts watching the input, as the first paint does
    row->choice()->setFocus();
    QTest::keyClick(row->choice(), Qt::Key_Tab);
    // Asks the window for its focus widget, which is known even when the platform has not made the
    // window active.
    QWidget* next = skin->window()->focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->objectName(), QStringLiteral("choice"));
    // The ring depends on the last input being a key, which is why Tab is sent as a real key press
    // and the focus is not just set.
    EXPECT_TRUE(platform::FocusRing::shows(next));
}
