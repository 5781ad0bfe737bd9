/*
 * Takes the calculator from the menu to the results on a copy of the built SQLite content
 * database, with the real query runner in place of the fixture's table of answers. It asserts no
 * product names or exact totals, so the content may change: it takes the first row of each picker
 * and checks that the results hold digits. After a query is sent, the posted-event loop runs until
 * the shared state it fills has arrived.
 */
#include "CalcScreenFixture.h"
#include "pelmora/control/SQLiteQueryRunner.h"

#include <QFile>
#include <QTemporaryDir>

using namespace pelmora;
using pelmora::test::CalcScreenFixture;

// The road on the shipped content database through the real database layer: the lists arrive,
// a clinical situation's products arrive, and the results read as numbers.
TEST(CalcShippedContent, TheRoadRunsOnTheShippedProducts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("vrk.sqlite"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PELMORA_BUILD_DIR "/assets/vrk.sqlite"), copy))
        << "build the content database first";
    CalcScreenFixture f(pelmora::test::kTablet);
    // The fixture's constructor has already attached its own CalcDatabase, so the swap must come
    // before openCalculator sends the first query. The answer() call in there then finds nothing
    // waiting.
    DatabaseHandle::shared().resetForTests();
    DatabaseHandle::shared().attach(std::make_shared<SQLiteQueryRunner>(copy.toStdString()));
    auto& loop = f.shell->scope.loop;

    f.openCalculator();
    ASSERT_TRUE(loop.runPostedUntil([&] { return !Calc::needsStep3Lists(); }));
    ASSERT_FALSE(f.s().clinicSituations->empty());
    ASSERT_FALSE(f.s().allProducts->empty());

    f.patient();
    f.pocketIdeal25();
    f.click(f.step3()->btnClinicSituation());
    ASSERT_TRUE(f.callout()->isOpen());
    ASSERT_GT(f.callout()->list()->count(), 0);
    QTest::mouseClick(f.callout()->list()->rendererAt(0), Qt::LeftButton);
    ASSERT_TRUE(loop.runPostedUntil([&] { return f.s().clinicSituationProducts.has_value(); }));
    ASSERT_FALSE(f.s().clinicSituationProducts->empty()) << "a calculator situation has products";
    f.click(f.step3()->btnClinicSituationProduct());
    ASSERT_GT(f.callout()->list()->count(), 0);
    QTest::mouseClick(f.callout()->list()->rendererAt(0), Qt::LeftButton);
    EXPECT_TRUE(f.s().finalProduct.hasValue());

    f.click(f.skin()->btnResults());
    ASSERT_EQ(f.screen->currentState(), QStringLiteral("resultState1"));
    for (const char* name : {"VolumeInfusionPerDayLabel", "QuantityProteins"}) {
        const QString text = f.labelText(name);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\d")))) << text.toStdString();
        // A digit alone proves little, since a label could hold one beside a missing or nan value.
        EXPECT_FALSE(text.contains(QStringLiteral("--")) || text.contains(QStringLiteral("nan")))
            << text.toStdString();
    }
    DatabaseHandle::shared().resetForTests();
}
