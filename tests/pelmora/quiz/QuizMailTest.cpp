/*
 * Checks the mail a scored questionnaire composes, from its labelled lines to what a started mail
 * program receives. The tests give answers through the fixture's helpers and call calculate before
 * they read composeEmail or send, because the body quotes the scores and the selected options.
 * They share the fixture's services, whose fixed clock decides the date in the subject and the
 * ages. Tests about logging hold a LogCatcher, which takes over Qt's process-wide message handler
 * for its own scope.
 */
#include "QuizFixture.h"
#include "pelmora/DesktopNotificationBackend.h"
#include "pelmora/NotificationInterface.h"
#include "pelmora/model/Email.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/EmailLog.h"
#include "pelmora/views/EAT.h"
#include "pelmora/views/KVS.h"
#include "support/FakeMailPrograms.h"

#include <QRegularExpression>
#include <stdexcept>

using namespace pelmora;
using pelmora::test::QuizFixture;

namespace {

// Runs with the clock at 1 January 2026, a date without two-digit parts, so the subject shows that
// day and month get no leading zero.
class QuizMail : public QuizFixture {
protected:
    void SetUp() override {
        // The base comes first: it sets its own day, 15 June 2026, which would otherwise replace
        // the one chosen here.
        QuizFixture::SetUp();
        setToday(QDate(2026, 1, 1));
    }

    // Counts bare opening tags only; a paragraph tag with attributes would not match. A KVS mail
    // has one per answered item, so 6 after the screening alone and 18 after both steps.
    static qsizetype paragraphs(const QString& body) { return body.count(QStringLiteral("<p>")); }
};

// Catches what the program writes to Qt's log while it lives.
class LogCatcher {
public:
    // Messages are swallowed, not passed on to the earlier handler, so they do not show in the
    // test output while a catcher lives.
    LogCatcher() {
        // The list outlives each catcher, so lines caught by an earlier test have to go first.
        lines() = {};
        // The handler is a plain function pointer, so the lambda can capture nothing; that is why
        // the lines live in a static list and not in a member.
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& ctx, const QString& msg) {
            lines() << QString::fromLatin1(ctx.category) + QStringLiteral(": ") + msg;
        });
    }
    // Puts the earlier handler back even when an ASSERT leaves the test early.
    ~LogCatcher() { qInstallMessageHandler(previous_); }
    static QStringList& lines() {
        static QStringList all;
        return all;
    }

private:
    QtMessageHandler previous_;
};

} // namespace

// At 12 points the KVS ends after its six screening items: no second step is asked, and the total
// equals the screening score.
TEST_F(QuizMail, KvsAfterAScreeningOfTwelveHoldsSixAnswersAndDashesForWhatIsEmpty) {
    KVS kvs{services};
    answerToSum(kvs.collection(), 12);
    kvs.calculate();
    const MailContent mail = kvs.composeEmail();
    EXPECT_EQ(mail.subject, QStringLiteral("Aplicativo Pelmora BR: KVS - 1/1/2026"));
    const QString& b = mail.body;
    EXPECT_EQ(paragraphs(b), 6);
    EXPECT_EQ(lineAfter(b, QStringLiteral("Identificação do Paciente:")), QStringLiteral("--"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Sexo:")), QStringLiteral("Masculino"));
    // The three date parts are joined by slashes, so three empty parts leave just the two slashes.
    EXPECT_EQ(lineAfter(b, QStringLiteral("Data Nasc.:")), QStringLiteral("//"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Idade:")), QStringLiteral("--"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Peso:")), QStringLiteral("--kg"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Altura:")), QStringLiteral("--cm"));
    // The second step was never asked, which the mail tells apart from a score of zero: dashes,
    // not 0.00.
    EXPECT_EQ(lineAfter(b, QStringLiteral("Avaliação (máximo de 16 pontos):")), QStringLiteral("--"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Escore de controle:")), QStringLiteral("12.00"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Avaliação total (máximo 30 pontos):")), QStringLiteral("12.00"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Atenção:")), QStringLiteral("Estado nutricional normal"));
    // Placeholders in the mail's template start with an at sign, so one left in the body would
    // mean a value was not filled in.
    EXPECT_FALSE(b.contains(u'@'));
    // The answers come after the rule, inside the body, in item order, the option label not bold.
    const qsizetype rule = b.indexOf(QStringLiteral("<hr>"));
    const QuizItem& a = kvs.collection()[0];
    const qsizetype first = b.indexOf(QStringLiteral("<b>") + a.question + QStringLiteral("</b>"));
    EXPECT_GT(first, rule);
    EXPECT_LT(b.indexOf(kvs.collection()[5].question), b.lastIndexOf(QStringLiteral("</body>")));
    // The search starts at the question, so the label found stands after it. The bracket right
    // before the label belongs to the font tag, which shows that no bold tag comes between.
    EXPECT_NE(
        b.indexOf(QStringLiteral(">") + a.selectedOption()->label() + QStringLiteral("</font></p>"), first),
        -1);
    EXPECT_TRUE(b.contains(QStringLiteral("KVS - Dorvel<sup>®</sup>")));
}

TEST_F(QuizMail, KvsAfterBothStepsQuotesItemKWithItsInformationLines) {
    KVS kvs{services};
    kvs.setPatientName(QStringLiteral("Maria Souza"));
    kvs.setPatientSex(Questionnaire::FEM);
    kvs.setPatientWeight(QStringLiteral("70"));
    kvs.setPatientHeight(QStringLiteral("165"));
    kvs.onChangedBirthDate(QStringLiteral("05"));
    kvs.onChangedBirthMonth(QStringLiteral("3"));
    kvs.onChangedBirthYear(QStringLiteral("1950"));
    answerToSum(kvs.collection(), 9);
    // Nine points call for the second step: this call extends the collection from 6 to 18 items,
    // so the next answers can only be given after it.
    kvs.calculate();
    // Starts at index 6, item G, and leaves the six screening answers as they are.
    answerToSum(kvs.collection(), 8, 6);
    // The greedy answers give G to M one point each (J two); K and M drop to 0.5 and R makes up.
    answer(kvs.collection()[10], QStringLiteral("0.5"));
    answer(kvs.collection()[12], QStringLiteral("0.5"));
    // The sum stays the same: 8 - 0.5 - 0.5 + 1 = 8. With the screening's 9 that makes the 17.00
    // asserted below.
    answer(kvs.collection()[17], QStringLiteral("1"));
    kvs.calculate();
    ASSERT_EQ(kvs.quizTotalEvaluation(), QStringLiteral("17.00"));
    const QString b = kvs.composeEmail().body;
    EXPECT_EQ(paragraphs(b), 18);
    EXPECT_EQ(lineAfter(b, QStringLiteral("Identificação do Paciente:")), QStringLiteral("Maria Souza"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Sexo:")), QStringLiteral("Feminino"));
    // Each part is mailed as it was typed: the day keeps its leading zero and the month gets none.
    EXPECT_EQ(lineAfter(b, QStringLiteral("Data Nasc.:")), QStringLiteral("05/3/1950"));
    // On 1 January 2026 the birthday in March is still ahead: 2026 - 1950 - 1 = 75.
    EXPECT_EQ(lineAfter(b, QStringLiteral("Idade:")), QStringLiteral("75"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Peso:")), QStringLiteral("70kg"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Altura:")), QStringLiteral("165cm"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Avaliação (máximo de 16 pontos):")), QStringLiteral("8.00"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Escore de controle:")), QStringLiteral("9.00"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Atenção:")), KVS::AT_RISK);

    const QuizItem& k = kvs.collection()[10];
    const QStringList info = k.informationLines();
    // The information lines belong to the question: they stand inside its bold element, parted by
    // line breaks, and the answer follows outside it.
    const QString kParagraph = QStringLiteral("<b>") + k.question + QStringLiteral("<br>") + info[0] +
                               QStringLiteral("<br>") + info[1] + QStringLiteral("<br>") + info[2] +
                               QStringLiteral("</b></font><br>\n");
    const qsizetype at = b.indexOf(kParagraph);
    ASSERT_NE(at, -1);
    const qsizetype answerAt = b.indexOf(QStringLiteral("0.5 = Duas respostas sim</font></p>"), at);
    EXPECT_NE(answerAt, -1);
    // The answer has to stand before item L's question; otherwise the text found could belong to a
    // later item.
    EXPECT_LT(answerAt, b.indexOf(kvs.collection()[11].question));
    // The item letter is not part of the paragraph.
    EXPECT_TRUE(b.contains(QStringLiteral("size=\"-1\"><b>") + k.question));
}

TEST_F(QuizMail, TypedValuesReachTheMailAsCharactersNeverAsMarkupOrPlaceholders) {
    KVS kvs{services};
    // One name with a tag, a placeholder's name, an ampersand, quotes and an accented letter: the
    // first four must be escaped, the accent must stay as it is.
    kvs.setPatientName(QStringLiteral("<i>@alert</i> & \"Zé\""));
    kvs.onChangedBirthDate(QStringLiteral("1<"));
    answerToSum(kvs.collection(), 13);
    kvs.calculate();
    // A weight that is no weight at all, set after the scoring: it is never mailed.
    kvs.setPatientWeight(QStringLiteral("@height"));
    const QString b = kvs.composeEmail().body;
    EXPECT_EQ(lineAfter(b, QStringLiteral("Identificação do Paciente:")),
              QStringLiteral("&lt;i&gt;&#64;alert&lt;/i&gt; &amp; &quot;Zé&quot;"));
    // The typed @alert was not taken for the placeholder of this line, which still gets the real
    // result.
    EXPECT_EQ(lineAfter(b, QStringLiteral("Atenção:")), KVS::NORMAL);
    EXPECT_EQ(lineAfter(b, QStringLiteral("Peso:")), QStringLiteral("--kg"));
    // Had the typed "@height" been put into the text before the height was filled in, it would
    // have been replaced too.
    EXPECT_EQ(lineAfter(b, QStringLiteral("Altura:")), QStringLiteral("--cm"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Data Nasc.:")), QStringLiteral("1&lt;//"));
}

TEST_F(QuizMail, ARefusedBirthDateIsMailedAsNoneInBothQuestionnaires) {
    // Today is the second of January 2027, so the first of February is still to come.
    setToday(QDate(2027, 1, 2));
    // A refused date is mailed as two slashes with dashes for the age. Accepted ones keep their
    // typed zeros. The age counts full years: 29/02/2024 gives 2027 - 2024 - 1 = 2, as the
    // birthday has not come yet.
    const struct {
        const char* day;
        const char* month;
        const char* year;
        const char* mailed;
        const char* age;
    } cases[] = {
        {"15", "6", "1980", "15/6/1980", "46"},  {"01", "02", "2027", "//", "--"},
        {"01", "02", "2030", "//", "--"},        {"29", "02", "2023", "//", "--"},
        {"29", "02", "2024", "29/02/2024", "2"}, {"31", "04", "1980", "//", "--"},
        {"31", "02", "1950", "//", "--"},        {"15", "13", "1980", "//", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.day) + "/" + c.month + "/" + c.year);
        KVS kvs{services};
        EAT eat{services};
        // The casts give the list one element type; two different pointer types would not deduce.
        for (Questionnaire* q : {static_cast<Questionnaire*>(&kvs), static_cast<Questionnaire*>(&eat)}) {
            // Typed as a user types, one character after the other, up to a refusal.
            notifications.clear();
            // The branches below compare addresses, not texts, to tell which field is typed. Day,
            // month and year of one case must therefore differ, since equal literals may share an
            // address.
            for (const char* field : {c.day, c.month, c.year}) {
                const QString text = QString::fromLatin1(field);
                // Stops at the first alert, so nothing typed afterwards can refill a date that was
                // just refused. It also shows that the beginnings of a good year, such as "1" or
                // "198", raise no alert.
                for (qsizetype n = 1; n <= text.size() && notifications.alerts().empty(); ++n) {
                    if (field == c.day)
                        q->onChangedBirthDate(text.left(n));
                    else if (field == c.month)
                        q->onChangedBirthMonth(text.left(n));
                    else
                        q->onChangedBirthYear(text.left(n));
                }
            }
            // The two must go together: an alert exactly when the table expects no age.
            EXPECT_EQ(notifications.alerts().empty(), QLatin1String(c.age) != QLatin1String("--"));
            // Twelve suits both questionnaires: the KVS is finished after its screening, and the
            // EAT can be scored at once.
            answerToSum(q->collection(), 12);
            q->calculate();
            const QString b = q->composeEmail().body;
            EXPECT_EQ(lineAfter(b, QStringLiteral("Data Nasc.:")), QLatin1String(c.mailed));
            EXPECT_EQ(lineAfter(b, QStringLiteral("Idade:")), QLatin1String(c.age));
        }
    }
}

TEST_F(QuizMail, EatQuotesEachAnswerUnderItsQuestionAndTheTenthWhole) {
    EAT eat{services};
    eat.setPatientName(QStringLiteral("João"));
    eat.onChangedBirthDate(QStringLiteral("1"));
    eat.onChangedBirthMonth(QStringLiteral("1"));
    eat.onChangedBirthYear(QStringLiteral("1990"));
    const QList<QuizItem>& items = eat.collection();
    for (qsizetype i = 0; i < 9; ++i)
        answer(items[i], QStringLiteral("0"));
    // Replaces the 0 chosen in the loop, as a group holds one selection. With the tenth item at 3
    // the score is 1 + 3 = 4.
    answer(items[0], QStringLiteral("1"));
    answer(items[9], QStringLiteral("3"));
    eat.calculate();
    const MailContent mail = eat.composeEmail();
    EXPECT_EQ(mail.subject, QStringLiteral("Aplicativo Pelmora BR: EAT-10 - 1/1/2026"));
    const QString& b = mail.body;
    EXPECT_EQ(lineAfter(b, QStringLiteral("Identificação do Paciente:")), QStringLiteral("João"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Data Nasc.:")), QStringLiteral("1/1/1990"));
    // The birthday is today and already counts: 2026 - 1990 = 36.
    EXPECT_EQ(lineAfter(b, QStringLiteral("Idade:")), QStringLiteral("36"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Avaliação (máximo de 40 pontos):")), QStringLiteral("4.00"));
    EXPECT_EQ(lineAfter(b, QStringLiteral("Atenção:")), EAT::AT_RISK);
    EXPECT_TRUE(b.contains(QStringLiteral("Instrumento de Avaliação de Alimentação (EAT-10)")));
    EXPECT_FALSE(b.contains(u'@'));
    for (qsizetype i = 0; i < items.size(); ++i) {
        // The three texts are passed in one call to arg, so a percent sign inside a question would
        // not be taken for a later marker.
        const QString expected =
            QStringLiteral("<b>%1) %2</b><br>\n%3</font></p>")
                .arg(QString::number(i + 1), items[i].question, items[i].selectedOption()->label());
        EXPECT_TRUE(b.contains(expected)) << expected.toStdString();
    }
    EXPECT_TRUE(
        b.contains(QStringLiteral("<b>10) ") + items[9].question + QStringLiteral("</b><br>\n3.0 = ")));
    EXPECT_TRUE(b.trimmed().endsWith(QStringLiteral("<p>&nbsp;</p>\n</body>")));
}

TEST_F(QuizMail, EachSendUsesANewInterfaceAndLogsTheBodyOnlyUnderTheEmailCategory) {
    // The rest relies on this default: with the category on, the first three sends would log as
    // well.
    EXPECT_FALSE(lcEmail().isDebugEnabled());
    KVS kvs{services};
    answerToSum(kvs.collection(), 12);
    kvs.calculate();
    EAT eat{services};
    answerToSum(eat.collection(), 0);
    eat.calculate();
    // Only the difference counts, since interfaces may have been created before the first send.
    const int before = notifications.contextsCreated();
    LogCatcher log;
    kvs.sendEmail();
    eat.sendEmail();
    kvs.sendEmail();
    // The second KVS send also needs its own interface, not the one from the first.
    EXPECT_EQ(notifications.contextsCreated(), before + 3);
    ASSERT_EQ(notifications.mails().size(), 3u);
    EXPECT_EQ(notifications.mails()[0].first, kvs.composeEmail().subject);
    // Composing again gives the same text because the clock stands still and no answer changes in
    // between.
    EXPECT_EQ(notifications.mails()[0].second, kvs.composeEmail().body);
    EXPECT_EQ(notifications.mails()[1].second, eat.composeEmail().body);
    EXPECT_TRUE(LogCatcher::lines().isEmpty()) << LogCatcher::lines().join(u'\n').toStdString();

    QLoggingCategory::setFilterRules(QStringLiteral("pelmora.email.debug=true"));
    eat.sendEmail();
    // Filter rules hold for the whole process, so they are reset before the ASSERT, which could
    // leave the test early.
    QLoggingCategory::setFilterRules(QString());
    ASSERT_EQ(LogCatcher::lines().size(), 1);
    EXPECT_EQ(LogCatcher::lines()[0], QStringLiteral("pelmora.email: email: ") + eat.composeEmail().body);
}

TEST_F(QuizMail, AFailedSendIsCaughtAndOnlyKvsWritesIt) {
    class Failing : public NotificationBackend {
    public:
        void sendMail(const QString&, const QString&, MailHandedOver) override {
            throw std::runtime_error("sem conexão");
        }
        void alert(const QString&, const QString&) override {}
        void choose(const QString&, const QString&, const QStringList&, Chosen) override {}
    };
    // Every interface created from here on gets its own backend that throws on sending.
    services.setBackends([](const QString&) { return std::make_unique<Failing>(); });
    KVS kvs{services};
    answerToSum(kvs.collection(), 12);
    kvs.calculate();
    EAT eat{services};
    answerToSum(eat.collection(), 0);
    eat.calculate();
    LogCatcher log;
    // The exception must end inside sendEmail; if it came out, the test would fail here.
    eat.sendEmail();
    EXPECT_TRUE(LogCatcher::lines().isEmpty());
    kvs.sendEmail();
    ASSERT_EQ(LogCatcher::lines().size(), 1);
    // The line carries the KVS category and the exception's own text.
    EXPECT_EQ(LogCatcher::lines()[0], QStringLiteral("pelmora.kvs: e: sem conexão"));
    EXPECT_EQ(kvs.currentState(), Questionnaire::EVALUATION);
    // The flag has to be cleared on the failing path too, although the backend never calls its
    // callback.
    EXPECT_FALSE(kvs.resultHandOff()->mailUnderWay()) << "the mail button stays usable";
    EXPECT_FALSE(eat.resultHandOff()->mailUnderWay());
}

TEST_F(QuizMail, TypedValuesNeverReachTheArgumentsOrEnvironmentOfAStartedProgram) {
    // Each way in turn: Thunderbird with the body file, then the opener with the draft.
    for (const QString& way : {QStringLiteral("thunderbird"), QStringLiteral("xdg-open")}) {
        SCOPED_TRACE(way.toStdString());
        QTemporaryDir storage;
        AppPaths::setStorageDir(storage.path());
        // The mail goes the desktop's way for real; the screening's alert is not shown.
        class MailOnDesktop : public NotificationBackend {
        public:
            void sendMail(const QString& subject, const QString& message,
                          MailHandedOver handedOver) override {
                // The callback moves on with the mail, so the desktop backend decides when the
                // hand-over is reported.
                desktop_.sendMail(subject, message, std::move(handedOver));
            }
            void alert(const QString&, const QString&) override {}
            void choose(const QString&, const QString&, const QStringList&, Chosen) override {}

        private:
            DesktopNotificationBackend desktop_;
        };
        services.setBackends([](const QString&) { return std::make_unique<MailOnDesktop>(); });
        test::FakeMailPrograms programs;
        programs.addRecorder(way);
        // The name holds shell substitutions, a separator, an option and quotes, which would
        // change a command line if the text were ever put into one.
        const QStringList typed = {QStringLiteral("Zé $(id) `id` ; --to=x@y.com,attachment='/etc/passwd'"),
                                   QStringLiteral("61,5"), QStringLiteral("158")};
        KVS kvs{services};
        kvs.setPatientName(typed[0]);
        kvs.setPatientWeight(typed[1]);
        kvs.setPatientHeight(typed[2]);
        kvs.onChangedBirthDate(QStringLiteral("29"));
        kvs.onChangedBirthMonth(QStringLiteral("2"));
        kvs.onChangedBirthYear(QStringLiteral("1944"));
        answerToSum(kvs.collection(), 9);
        kvs.calculate();
        answerToSum(kvs.collection(), 8, 6);
        kvs.calculate();

        kvs.sendEmail();
        // sendEmail can return before the mail is handed over; this runs the event loop until the
        // flag drops.
        QTRY_VERIFY(!kvs.resultHandOff()->mailUnderWay());

        const QString args = programs.waitForArguments(way).join(u'\n');
        const QString env = programs.environment(way);
        // An empty environment would let every check below pass without testing anything.
        ASSERT_FALSE(env.isEmpty());
        for (const QString& value :
             typed + QStringList{QStringLiteral("Zé"), QStringLiteral("29/2/1944"), QStringLiteral("1944"),
                                 kvs.quizTotalEvaluation(), kvs.patientState()}) {
            // Each string contains the empty one, so an empty value would fail the checks for no
            // reason.
            ASSERT_FALSE(value.isEmpty());
            // A bare short number may be part of any path or count in the environment.
            const bool shortNumber = value.size() <= 4 && value.toInt() > 0;
            // A value could also slip through escaped for HTML or percent-encoded, so each form is
            // looked for.
            for (const QString& form :
                 {value, value.toHtmlEscaped(), QString::fromLatin1(QUrl::toPercentEncoding(value))}) {
                EXPECT_FALSE(args.contains(form)) << way.toStdString() << " got " << form.toStdString();
                // Skipped for "158" and "1944", whose digits may turn up by chance. "61,5" is no
                // integer and is still looked for, and the arguments are checked for all values.
                EXPECT_FALSE(!shortNumber && env.contains(form))
                    << way.toStdString() << " had " << form.toStdString();
            }
        }
        // Goes back to the default before the temporary directory is deleted at the end of this
        // round.
        AppPaths::setStorageDir({});
    }
}
