// The questionnaire pages that the start page does not show are built after its first frame. Built
// at once before that frame (the order of a build in the tap), a frame at a time, or finished by the
// start button halfway, the question list and the evaluation look the same to the pixel and offer
// the same widgets, texts, accessible names and keyboard order.
#include "QuizScreenFixture.h"
#include "pelmora/views/EAT.h"
#include "pelmora/views/KVS.h"
#include "pelmora/views/eat/EATScreen.h"
#include "pelmora/views/eat/EATSkin.h"
#include "pelmora/views/kvs/KVSScreen.h"
#include "pelmora/views/kvs/KVSSkin.h"
#include "platform/TextInput.h"
#include "support/ShellFixture.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

using namespace pelmora;
using pelmora::test::kDevices;
using pelmora::test::QuizScreenFixture;
using pelmora::test::ShellFixture;
using Section = pelmora::Section;

namespace {

enum class Build { BeforeFirstFrame, FrameByFrame, FinishedByStart };

// What a page shows: one picture, and a line per widget of the skin and per stop of the tab chain.
struct Page {
    QImage picture;
    QStringList widgets;
    QStringList tabChain;
};

class QuizPagesBuiltLater : public QuizScreenFixture {
protected:
    static void processEvents() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    static Page page(ShellFixture& shell, QuestionnaireSkin* skin) {
        shell.frames(QuestionnaireSkin::fadeFrames + 2);
        processEvents();
        Page p{shell.stage->grab().toImage(), {}, {}};
        for (QWidget* w : skin->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = button->text();
            else if (auto* field = qobject_cast<QLineEdit*>(w))
                text = field->text() + QLatin1Char('|') + field->placeholderText();
            // Where a widget stands counts while it shows: a hidden one keeps whatever size it last had.
            const bool shown = w->isVisibleTo(skin);
            const QRect at = shown ? QRect(w->mapTo(skin, QPoint()), w->size()) : QRect();
            p.widgets << QStringLiteral("%1 %2 [%3] '%4' %5 %6,%7 %8x%9")
                             .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                  w->accessibleName(), text)
                             .arg(shown)
                             .arg(at.x())
                             .arg(at.y())
                             .arg(at.width())
                             .arg(at.height());
        }
        QWidget* w = skin->idPatient();
        for (int i = 0; i < 400 && w; ++i, w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(skin))
                p.tabChain << w->objectName() + QLatin1Char(':') + w->accessibleName();
        return p;
    }

    // The first line that differs, in words.
    static void expectSameLines(const QStringList& built, const QStringList& reference) {
        for (qsizetype i = 0; i < std::max(built.size(), reference.size()); ++i) {
            const QString b = built.value(i, QStringLiteral("(none)"));
            const QString r = reference.value(i, QStringLiteral("(none)"));
            if (b != r) {
                ADD_FAILURE() << "line " << i << ": " << b.toStdString() << " instead of " << r.toStdString();
                return;
            }
        }
    }

    static void expectSame(const Page& built, const Page& reference) {
        expectSameLines(built.widgets, reference.widgets);
        expectSameLines(built.tabChain, reference.tabChain);
        EXPECT_EQ(built.picture.size(), reference.picture.size());
        EXPECT_TRUE(built.picture == reference.picture) << "the pictures differ";
    }

    // Opens the section, builds its later pages as `how` says, then shows the question list and,
    // with every item answered by `answerAll`, the evaluation.
    template <class ScreenType, class Answer>
    std::pair<Page, Page> quizAndEvaluation(const pelmora::test::Device& d, Section section, Build how,
                                            Answer answerAll) {
        ShellFixture shell(services, d.pixels, d.dpi);
        QTest::mouseClick(shell.menu()->button(section), Qt::LeftButton);
        auto* screen = qobject_cast<ScreenType*>(shell.navigator()->activeScreen());
        if (!screen) {
            ADD_FAILURE() << "the section did not open";
            return {};
        }
        QuestionnaireSkin* skin = screen->skin();
        Questionnaire* q = screen->questionnaire();
        const qsizetype items = q->collection().size();
        EXPECT_TRUE(skin->quizGroups().isEmpty()) << "built in the tap";
        switch (how) {
        case Build::BeforeFirstFrame:
            q->startQuiz();
            shell.frames(40);
            break;
        case Build::FrameByFrame:
            shell.frames(40);
            processEvents(); // the first frame
            EXPECT_TRUE(skin->quizGroups().isEmpty());
            shell.frames(items + 4);
            EXPECT_EQ(skin->quizGroups().size(), items) << "not built after the first frame";
            QTest::mouseClick(skin->btnStart(), Qt::LeftButton);
            break;
        case Build::FinishedByStart:
            shell.frames(40);
            processEvents();
            shell.frames(2);
            EXPECT_GT(skin->quizGroups().size(), 0);
            EXPECT_LT(skin->quizGroups().size(), items);
            QTest::mouseClick(skin->btnStart(), Qt::LeftButton);
            break;
        }
        EXPECT_EQ(q->currentState(), Questionnaire::QUIZ);
        const Page quiz = page(shell, skin);
        answerAll(q->collection());
        QTest::mouseClick(skin->btnCalculate(), Qt::LeftButton);
        EXPECT_EQ(q->currentState(), Questionnaire::EVALUATION);
        return {quiz, page(shell, skin)};
    }

    template <class ScreenType, class Answer> void compareBuilds(Section section, Answer answerAll) {
        for (const auto& d : {kDevices[0], kDevices[1]}) {
            SCOPED_TRACE(d.name);
            const auto reference =
                quizAndEvaluation<ScreenType>(d, section, Build::BeforeFirstFrame, answerAll);
            ASSERT_FALSE(reference.first.widgets.isEmpty());
            for (Build how : {Build::FrameByFrame, Build::FinishedByStart}) {
                SCOPED_TRACE(how == Build::FrameByFrame ? "frame by frame" : "finished by the start button");
                const auto built = quizAndEvaluation<ScreenType>(d, section, how, answerAll);
                {
                    SCOPED_TRACE("question list");
                    expectSame(built.first, reference.first);
                }
                {
                    SCOPED_TRACE("evaluation");
                    expectSame(built.second, reference.second);
                }
            }
        }
    }
};

} // namespace

TEST_F(QuizPagesBuiltLater, KvsPagesAreTheSameHoweverTheyWereBuilt) {
    // A screening above 11 goes straight to the evaluation.
    compareBuilds<KVSScreen>(Section::KVS, [](const QList<QuizItem>& items) { answerToSum(items, 13); });
}

TEST_F(QuizPagesBuiltLater, EatPagesAreTheSameHoweverTheyWereBuilt) {
    // A score of 3 shows the attention notice.
    compareBuilds<EATScreen>(Section::EAT, [](const QList<QuizItem>& items) { answerToSum(items, 3); });
}
