/*
 * Feeds made-up screen and stage sizes to the MobileUtil singleton and checks what it derives from
 * them: phone or tablet, diagonal, padding, debug rows and the style names handed to clients. The
 * singleton keeps its figures from one test to the next, so the tests that measure call
 * resetForTests() both before they start and when they end.
 */
#include "pelmora/util/MobileUtil.h"

#include "pelmora/util/StyleNameClient.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

using pelmora::MobileUtil;

namespace {
// Keeps the names in the order they arrive, so a test can tell one call from several.
struct RecordingClient : pelmora::StyleNameClient {
    QStringList names;
    void setStyleName(const QString& name) override { names << name; }
};

// A square screen of the given diagonal at 100 dpi.
MobileUtil::Screen screenOfDiagonal(double inches, QSize stage) {
    // A square's side is its diagonal divided by the square root of 2: 6.99 inches gives 494.27,
    // rounded to 494 pixels, which is still a diagonal of 6.986 inches and so under 7.
    const int side = static_cast<int>(std::lround(inches / std::sqrt(2.0) * 100.0));
    return {QSize(side, side), 100.0, stage, stage};
}
} // namespace

TEST(MobileUtil, FormFactorCases) {
    struct Case {
        const char* name;
        MobileUtil::Screen screen;
        const char* expected;
    };
    // A tablet needs a diagonal over 7 inches and both stage sides over 700. 420x560 at 100 dpi is
    // exactly 7 inches and stays a phone; at 10 inches, a stage side of 700 still means phone and
    // 701 means tablet.
    const Case cases[] = {
        {"1024x768 at 132 dpi, stage the same",
         {QSize(1024, 768), 132.0, QSize(1024, 768), QSize(1024, 768)},
         "tablet"},
        {"1280x800 at 160 dpi, stage the same",
         {QSize(1280, 800), 160.0, QSize(1280, 800), QSize(1280, 800)},
         "tablet"},
        {"6.99 inches, stage over 700 both ways", screenOfDiagonal(6.99, QSize(1200, 900)), "phone"},
        {"exactly 7 inches", {QSize(420, 560), 100.0, QSize(1200, 900), QSize(1200, 900)}, "phone"},
        {"10 inches, stage 1024x700", {QSize(600, 800), 100.0, QSize(1024, 700), QSize(1024, 700)}, "phone"},
        {"10 inches, stage 701x1024", {QSize(600, 800), 100.0, QSize(701, 1024), QSize(701, 1024)}, "tablet"},
        {"phone screen 480x800 at 240 dpi",
         {QSize(480, 800), 240.0, QSize(480, 800), QSize(480, 800)},
         "phone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MobileUtil::instance().resetForTests();
        MobileUtil::instance().measure(c.screen);
        EXPECT_EQ(MobileUtil::formFactor(), QString::fromUtf8(c.expected));
    }
    MobileUtil::instance().resetForTests();
    MobileUtil::instance().measure({QSize(1024, 768), 132.0, QSize(1024, 768), QSize(1024, 768)});
    // The diagonal of 1024x768 is 1280 pixels, and 1280 / 132 = 9.697. The sides are 7.76 and 5.82
    // inches, of which screenSize() keeps the whole inches, 7 and 5.
    EXPECT_NEAR(MobileUtil::diagonal(), 9.697, 0.001);
    EXPECT_EQ(MobileUtil::screenSize(), QRect(0, 0, 7, 5));
    MobileUtil::instance().resetForTests();
}

TEST(MobileUtil, MeasurementFillsTheFiguresAndAnnouncesTheDebugRows) {
    MobileUtil::instance().resetForTests();
    QSignalSpy spy(&MobileUtil::instance(), &MobileUtil::debugDataChanged);
    // The stage is 40 pixels lower than the screen, so a row or stageResolution() that took one
    // for the other would fail.
    MobileUtil::instance().measure({QSize(1280, 800), 160.0, QSize(1280, 760), QSize(1280, 800)});
    ASSERT_EQ(spy.count(), 1);
    const auto rows = MobileUtil::debugData();
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[0].second, MobileUtil::os());
    EXPECT_EQ(rows[1].second, QStringLiteral("160"));
    EXPECT_EQ(rows[2].second, QStringLiteral("160"));
    EXPECT_EQ(rows[3].second, QStringLiteral("1280x760"));
    EXPECT_EQ(rows[4].second, QStringLiteral("1280x800"));
    EXPECT_EQ(rows[5].second, QStringLiteral("1280x800"));
    EXPECT_EQ(rows[6].second, QStringLiteral("8x5"));
    // The diagonal is 1509.4 pixels, and 1509.4 / 160 = 9.43, shown with one decimal.
    EXPECT_EQ(rows[7].second, QStringLiteral("9.4"));
    EXPECT_EQ(MobileUtil::padding(), 10.0);
    EXPECT_EQ(MobileUtil::stageResolution(), QRect(0, 0, 1280, 760));

    // A second measurement announces the old rows with the new ones.
    MobileUtil::instance().measure({QSize(480, 800), 240.0, QSize(480, 800), QSize(480, 800)});
    ASSERT_EQ(spy.count(), 2);
    const auto oldRows = spy.at(1).at(0).value<MobileUtil::DebugRows>();
    EXPECT_EQ(oldRows, rows);
    // The padding grows with the dpi: 10 at 160 and 15 at 240, a sixteenth in both cases.
    EXPECT_EQ(MobileUtil::padding(), 15.0);
    MobileUtil::instance().resetForTests();
}

TEST(MobileUtil, PendingClientsGetTheirStyleNameAtTheFirstMeasurementAndAfterEachResize) {
    MobileUtil::instance().resetForTests();
    RecordingClient early;
    // The client is passed by pointer and gets names at later measurements too, so it has to
    // outlive them.
    MobileUtil::initStyleName(&early);
    EXPECT_TRUE(early.names.isEmpty());

    const QString os = MobileUtil::os();
    MobileUtil::instance().measure({QSize(480, 800), 240.0, QSize(480, 800), QSize(480, 800)});
    EXPECT_EQ(early.names, QStringList{os + QStringLiteral(" phone")});
    MobileUtil::instance().measure({QSize(1280, 800), 160.0, QSize(1280, 800), QSize(1280, 800)});
    EXPECT_EQ(early.names.last(), os + QStringLiteral(" tablet"));

    RecordingClient late;
    // With a measurement at hand, the name arrives within this call.
    MobileUtil::initStyleName(&late);
    EXPECT_EQ(late.names, QStringList{os + QStringLiteral(" tablet")});
    MobileUtil::instance().resetForTests();
}

TEST(MobileUtil, TheOsTagIsTheVersionsFirstThreeLettersInLowerCase) {
    EXPECT_EQ(MobileUtil::osFromVersion(QStringLiteral("IOS 6,4,2")), MobileUtil::IOS);
    EXPECT_EQ(MobileUtil::osFromVersion(QStringLiteral("AND 6,4,2")), MobileUtil::AND);
    EXPECT_EQ(MobileUtil::os(), QStringLiteral("lnx"));
}
