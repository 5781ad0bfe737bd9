/*
 * Checks that texts and a scroll handle stand out from what is behind them, by comparing contrast
 * ratios with one minimum. Named colour pairs are compared directly; widgets are shown, grabbed as
 * images and measured from their pixels, with inkOf finding the ground and the ink; menu pictures
 * are searched as SVG text for their colours. The pixel tests depend on cropping: a border inside
 * the measured area could be taken for the text.
 */
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/Color.h"
#include "pelmora/views/firstEntry/FirstEntryPhoneSkin.h"
#include "pelmora/views/kvs/QuizGroup.h"
#include "pelmora/views/popups/PopCallout.h"
#include "pelmora/views/skins/Background.h"
#include "platform/ListView.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using pelmora::Color;

namespace {

constexpr double textMinimum = 4.5;

// The colour that covers most of the picture (the ground) and the one farthest from it in
// contrast (the ink): what a reader actually sees of a text drawn there.
struct Ink {
    // The ratio runs from 1, when both colours are equal, up to 21 for black and white.
    QColor ground;
    QColor ink;
    double ratio() const { return Color::contrast(ground, ink); }
};
// Blended pixels at the edges of letters lie between the two colours, so they do not win. With 900
// white pixels, 20 grey and 80 black, white is the ground and black the ink, giving 21. A picture
// of a single colour gives a ratio of 1, which fails the minimum, so a text that was not drawn is
// noticed.
Ink inkOf(const QImage& picture) {
    QMap<QRgb, int> counts;
    // Forcing the alpha bits to opaque counts pixels of the same red, green and blue as one
    // colour.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000u];
    QRgb ground = 0;
    // Below any real count, so the first colour is taken as the ground until a more frequent one
    // turns up.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), ground = it.key();
    // The ink starts equal to the ground, at ratio 1, and ratio() is worked out again at each
    // comparison, so every colour accepted raises the bar for the rest.
    Ink result{QColor::fromRgb(ground), QColor::fromRgb(ground)};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (Color::contrast(QColor::fromRgb(it.key()), result.ground) > result.ratio())
            result.ink = QColor::fromRgb(it.key());
    return result;
}

TEST(Contrast, KnownPairsGiveTheirRatios) {
    EXPECT_NEAR(Color::contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Color::contrast(Qt::white, Qt::white), 1.0, 1e-9);
    // The old colour of "Pular cadastro" on the background fill.
    EXPECT_NEAR(Color::contrast(Color::of(Color::DARK_BLUE), Color::of(Color::LIGHT_BLUE)), 3.55, 0.01);
}

// The named colours that text is drawn in, each on the grounds it is drawn on.
TEST(Contrast, NamedTextColoursReadOnTheirGrounds) {
    struct Pair {
        const char* use;
        unsigned ink;
        unsigned ground;
    };
    const Pair pairs[] = {
        {"captions and notes on a card", Color::SECONDARY_TEXT, Color::WHITE},
        {"answers on a chosen row", Color::TEXT, Color::HIGHLIGHT},
        {"question number on its badge", Color::BADGE_TEXT, Color::LIGHT_BLUE},
        {"titles and verdicts on a card", Color::DARK_BLUE, Color::WHITE},
        {"quiz caption and the read-only age on grey", Color::DARK_BLUE, Color::FILL_GREY},
        {"attention notice", Color::ATTENTION_TEXT, Color::ATTENTION_FILL},
    };
    for (const Pair& p : pairs)
        EXPECT_GE(Color::contrast(Color::of(p.ink), Color::of(p.ground)), textMinimum) << p.use;
}

// The question number as drawn: the inside of the round badge, its digits against its fill.
TEST(Contrast, TheQuestionNumberReadsOnItsBadge) {
    pelmora::QuizGroup group;
    group.lblIndex()->setText(QStringLiteral("12"));
    group.resize(400, 120);
    group.show();
    const QImage whole = group.grab().toImage();
    QLabel* badge = group.lblIndex();
    // mapTo gives the badge's place within the grabbed group. Taking 8 pixels off each side, which
    // turns 40 by 40 into 24 by 24, keeps the rim and most of what shows at the corners out of the
    // count.
    const QRect inside = QRect(badge->mapTo(&group, QPoint(0, 0)), badge->size()).adjusted(8, 8, -8, -8);
    const Ink number = inkOf(whole.copy(inside));
    // Confirms that the crop hit the badge's fill; without it the ratio could belong to some other
    // pair of colours.
    EXPECT_EQ(number.ground, Color::of(Color::LIGHT_BLUE));
    EXPECT_GE(number.ratio(), textMinimum) << qPrintable(number.ink.name());
}

// Texts of the first-run form as they are drawn: the skip button straight on the light-blue
// background, and the prompts of empty fields.
TEST(Contrast, RegistrationTextsReadAtFourAndAHalfToOne) {
    // Set before the skin and its background are built, so that it is in force while they are
    // constructed and drawn.
    pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
    pelmora::FirstEntryPhoneSkin skin;
    new pelmora::Background(skin.background());
    skin.resize(480, 800);
    skin.show();
    const QImage whole = skin.grab().toImage();

    QAbstractButton* skip = skin.btnSkip();
    const Ink skipText = inkOf(whole.copy(QRect(skip->mapTo(&skin, QPoint(0, 0)), skip->size())));
    EXPECT_EQ(skipText.ground, Color::of(Color::LIGHT_BLUE)) << "drawn on the background fill";
    EXPECT_GE(skipText.ratio(), textMinimum) << qPrintable(skipText.ink.name());

    for (QLineEdit* field : {skin.inpName(), skin.inpEmail(), skin.inpProfession(), skin.inpRegistration()}) {
        // With text in the field the ink measured below would be that text and not the prompt.
        ASSERT_TRUE(field->text().isEmpty());
        // Leaves out 2 pixels on each side, because a frame darker than the prompt would be taken
        // for the ink.
        const QRect inside = QRect(field->mapTo(&skin, QPoint(0, 0)), field->size()).adjusted(2, 2, -2, -2);
        const Ink prompt = inkOf(whole.copy(inside));
        EXPECT_EQ(prompt.ground, QColor(Qt::white)) << qPrintable(field->objectName());
        EXPECT_GE(prompt.ratio(), textMinimum) << qPrintable(field->objectName());
    }
    // The directory is static state shared with other tests in the process, so the one set above
    // is not left in place.
    pelmora::AppPaths::setAppDir({});
}

// Every text of every menu picture against every colour its card is painted with.
TEST(Contrast, MenuPictureTextsReadOnTheirCards) {
    const QDir menu(QStringLiteral(PELMORA_SOURCE_DIR "/assets/ui/menu"));
    const QStringList files = menu.entryList({QStringLiteral("*Image*.svg")});
    // Stops the test when the name pattern finds too few pictures, which would otherwise pass
    // unchecked. Adding or removing a matching picture means changing this number.
    ASSERT_EQ(files.size(), 24);
    // Finds only colours written as six hex digits in a fill attribute of the text element itself;
    // a colour given in another form or inherited from a group is not collected.
    static const QRegularExpression text(QStringLiteral("<text[^>]*fill=\"(#[0-9A-Fa-f]{6})\""));
    static const QRegularExpression stop(QStringLiteral("stop-color=\"(#[0-9A-Fa-f]{6})\""));
    for (const QString& name : files) {
        QFile file(menu.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        const QString svg = QString::fromUtf8(file.readAll());
        QStringList inks, cards;
        for (auto it = text.globalMatch(svg); it.hasNext();)
            inks << it.next().captured(1);
        for (auto it = stop.globalMatch(svg); it.hasNext();)
            cards << it.next().captured(1);
        // With either list empty the loops below would compare nothing and the picture would pass.
        ASSERT_FALSE(inks.isEmpty()) << qPrintable(name);
        ASSERT_FALSE(cards.isEmpty()) << qPrintable(name);
        // Where a text lies on its gradient is not worked out, so it has to read on all stops: 2
        // inks and 3 stops make 6 comparisons.
        for (const QString& ink : inks)
            for (const QString& card : cards)
                EXPECT_GE(Color::contrast(QColor(ink), QColor(card)), textMinimum)
                    << qPrintable(name) << ": " << qPrintable(ink) << " on " << qPrintable(card);
    }
}

// The picker's scroll handle, as drawn, stands out from its groove.
TEST(Contrast, ThePickersScrollHandleCanBeSeen) {
    QWidget screen;
    screen.resize(480, 800);
    auto* anchor = new QPushButton(QStringLiteral("UF"), &screen);
    anchor->setGeometry(20, 20, 200, 48);
    auto* picker = new pelmora::PopCallout(&screen);
    QVariantList items;
    for (int i = 0; i < 27; ++i)
        items << QStringLiteral("Linha %1").arg(i);
    picker->setData(items);
    screen.show();
    ASSERT_TRUE(picker->open(anchor, false));
    QScrollBar* bar = picker->list()->verticalScrollBar();
    // Keeps processing events until the bar appears, since the layout that decides whether it is
    // needed may come after open returns.
    QTRY_VERIFY(bar->isVisible());
    const QImage picture = bar->grab().toImage();
    // The list has not been scrolled, so the handle sits at the top of the bar: 12 pixels down
    // falls on it, and 2 pixels above the bottom edge falls on the bare groove.
    const QColor groove = picture.pixelColor(picture.width() / 2, picture.height() - 2);
    const QColor handle = picture.pixelColor(picture.width() / 2, 12);
    EXPECT_GE(Color::contrast(groove, handle), textMinimum)
        << qPrintable(groove.name()) << " " << qPrintable(handle.name());
    EXPECT_GE(Color::contrast(Qt::white, handle), textMinimum) << "and from the white rows beside it";
}

} // namespace
