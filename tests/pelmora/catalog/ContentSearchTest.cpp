// The search's rules without widgets, its queries answered from the shipped content on the test's
// command: only the rows of the text that stands are ever shown, however fast it is typed.
#include "pelmora/views/ContentSearch.h"

#include "ContentDbRunner.h"
#include "pelmora/model/Query.h"
#include "support/ManualLoopScope.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace pelmora;
using pelmora::test::ContentDbRunner;

namespace {

QString s(const char* text) {
    return QString::fromUtf8(text);
}

// Members are destroyed in reverse order, so the search goes before the runner it points to, and
// the runner before the loop scope. Keep the declarations in this order.
struct Searching {
    Searching() : search(ContentSearch::products(nullptr)) {
        search->setRunner(&runner);
        // Every change stores a copy of the whole result list, so a test can look back at lists
        // that were shown only for a moment.
        QObject::connect(search.get(), &ContentSearch::changed,
                         [this] { shown.push_back(search->results()); });
    }
    // Types the text one character at a time after what the field holds, as keys would.
    void type(const char* text) {
        QString sofar = search->text();
        for (const QChar c : s(text)) {
            sofar += c;
            search->setText(sofar);
        }
    }
    // Expected rows come from the same query on the same shipped content, so the tests compare
    // lists without spelling out their rows.
    QVariantList rowsOf(const char* text) { return runner.items(Query::searchProducts(text)); }

    pelmora::test::ManualLoopScope scope;
    ContentDbRunner runner;
    std::unique_ptr<ContentSearch> search;
    // The results at every change, in order.
    std::vector<QVariantList> shown;
};

// The first key sends a statement for "r". The eight texts after it only replace one another while
// that answer is due, so draining runs two statements: "r" and "renal dia".
TEST(ContentSearch, TypingFastGivesTheRowsOfTheLastTextOnly) {
    Searching f;
    f.type("re");
    EXPECT_TRUE(f.search->isPending());
    f.type("nal dia");
    EXPECT_EQ(f.runner.waiting(), 1u) << "one statement on its way; the newer text waits";
    EXPECT_TRUE(f.search->status().isEmpty()) << "no count before the first answer";
    f.runner.drain();
    EXPECT_EQ(f.search->statements(), 2) << "the first text's, then the one that stands";
    EXPECT_FALSE(f.search->isPending());
    const QVariantList wanted = f.rowsOf("renal dia");
    ASSERT_FALSE(wanted.isEmpty());
    EXPECT_EQ(f.search->results(), wanted);
    const QVariantList older = f.rowsOf("r");
    // If both texts gave the same rows, the loop below could not tell a stale list from the right
    // one.
    ASSERT_NE(older, wanted);
    for (const QVariantList& rows : f.shown)
        EXPECT_NE(rows, older) << "the rows of a text typed past are never shown";
    EXPECT_EQ(f.search->status(), ContentSearch::statusFor(wanted.size()));
}

// Only "r" was sent when the blanks arrive. The waiting "renal" is dropped with the search, which
// is why the count stays at 1 after the drain.
TEST(ContentSearch, ClearingEndsTheSearchAtOnceAndDropsTheAnswerOnItsWay) {
    Searching f;
    f.type("renal");
    f.search->setText(s("  "));
    EXPECT_FALSE(f.search->isActive());
    EXPECT_FALSE(f.search->isPending());
    f.runner.drain();
    EXPECT_TRUE(f.search->results().isEmpty());
    EXPECT_TRUE(f.search->status().isEmpty());
    EXPECT_EQ(f.search->statements(), 1);

    // The same words again ask nothing new: blanks, commas and case are not words.
    f.search->setText(s("Renal"));
    f.runner.drain();
    const int asked = f.search->statements();
    f.search->setText(s("renal, "));
    f.search->setText(s("RENAL"));
    EXPECT_EQ(f.runner.waiting(), 0u);
    EXPECT_EQ(f.search->statements(), asked);
    EXPECT_EQ(f.search->results(), f.rowsOf("renal"));
}

TEST(ContentSearch, TheCountLineSaysHowManyOrThatThereAreNone) {
    struct Case {
        const char* text;
        const char* status;
    };
    // The second word narrows the search: "renavez" alone finds two rows, "renavez hemo" one of
    // them, which also covers singular and plural.
    const Case cases[] = {
        {"xarope", "Nenhum resultado."}, {"renavez hemo", "1 resultado"}, {"renavez", "2 resultados"}};
    for (const Case& c : cases) {
        Searching f;
        f.type(c.text);
        f.runner.drain();
        EXPECT_EQ(f.search->status(), s(c.status)) << c.text;
    }
}

TEST(ContentSearch, AFailedQueryEndsTheWaitAndLeavesTheRowsAsTheyWere) {
    Searching f;
    f.type("renavez");
    f.runner.drain();
    const QVariantList before = f.search->results();
    f.runner.failNext = true;
    f.search->setText(s("renavez hemo"));
    f.runner.drain();
    EXPECT_FALSE(f.search->isPending()) << "the list takes taps again";
    EXPECT_EQ(f.search->results(), before);
    // The failed text still stands in the search, so adding one letter asks for "renavez hemod".
    f.type("d");
    f.runner.drain();
    EXPECT_EQ(f.search->results(), f.rowsOf("renavez hemod")) << "the next text is searched as before";
}

TEST(ContentSearch, AnAnswerForASearchThatIsGoneReachesNothing) {
    Searching f;
    f.type("renal");
    // Counted before the search goes, so that any later change would show. Only the statement for
    // "r" is with the runner; the newer text is lost with the search.
    const std::size_t changes = f.shown.size();
    f.search.reset();
    EXPECT_EQ(f.runner.drain(), 1) << "the statement still runs; its rows go nowhere";
    EXPECT_EQ(f.shown.size(), changes);
}

} // namespace
