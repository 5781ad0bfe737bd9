#include "pelmora/model/SectionNames.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using pelmora::Section;
using pelmora::SectionNames;

namespace {
const Section allSections[] = {Section::Products, Section::KVS,  Section::EAT,
                               Section::Recipes,  Section::Calc, Section::Info};
const Section resultSections[] = {Section::Calc, Section::KVS, Section::EAT};
} // namespace

// A row copied for a new section and left half edited would give two menu buttons one objectName,
// or two sections' files and mails one name.
TEST(SectionNames, EverySectionGoesByNamesOfItsOwn) {
    QSet<QString> pictures, buttons, spoken, tags;
    for (Section section : allSections) {
        SCOPED_TRACE(SectionNames::pictureName(section).toStdString());
        for (const QString& name : {SectionNames::pictureName(section), SectionNames::accessibleName(section),
                                    SectionNames::title(section, true), SectionNames::title(section, false),
                                    SectionNames::exportTitle(section), SectionNames::fileTag(section)})
            EXPECT_FALSE(name.trimmed().isEmpty());
        // The tag goes into a file name as it stands: no separator, no space, nothing to escape.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9-]+$"))
                        .match(SectionNames::fileTag(section))
                        .hasMatch())
            << SectionNames::fileTag(section).toStdString();
        pictures << SectionNames::pictureName(section);
        buttons << SectionNames::buttonName(section);
        spoken << SectionNames::accessibleName(section);
        tags << SectionNames::fileTag(section);
    }
    const qsizetype count = qsizetype(std::size(allSections));
    EXPECT_EQ(pictures.size(), count);
    EXPECT_EQ(buttons.size(), count);
    EXPECT_EQ(spoken.size(), count);
    EXPECT_EQ(tags.size(), count);

    QSet<QString> kinds;
    for (Section section : resultSections)
        kinds << SectionNames::mailKind(section);
    EXPECT_EQ(kinds.size(), qsizetype(std::size(resultSections)));
    EXPECT_FALSE(kinds.contains(QString()));
}
