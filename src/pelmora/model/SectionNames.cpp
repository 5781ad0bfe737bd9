/*
 * Answers each name lookup from one constant table, indexed directly by the section's enumeration
 * value. The public methods pick a column through row() and decode its UTF-8 text, while
 * buttonName and exportTitle build on pictureName and title. A compile-time check ties the table's
 * length and order to the enumeration, so a misplaced row stops the build instead of giving one
 * section another's names.
 */
#include "pelmora/model/SectionNames.h"

#include "pelmora/util/MobileUtil.h"

#include <iterator>

namespace pelmora {

namespace {

struct Row {
    Section section;
    const char* picture;
    const char* accessible;
    const char* titles[2]; // phone, tablet
    const char* fileTag;
    const char* mailKind;
};

// One row a section, in the enumeration's order: section, picture, spoken name, titles, file tag
// and mail kind.
constexpr Row rows[] = {
    {Section::Products, "Products", "Produtos", {"Produtos", "Produtos"}, "Products", ""},
    {Section::KVS, "Kvs", "Questionário KVS", {"KVS®", "KVS - Dorvel®"}, "KVS", "KVS - "},
    {Section::EAT,
     "Eat",
     "Questionário EAT-10",
     {"EAT - 10", "Instrumento de Avaliação de Alimentação (EAT-10)"},
     "EAT-10",
     "EAT-10 - "},
    {Section::Recipes, "Recipes", "Receitas", {"Receitas", "Receitas"}, "Recipes", ""},
    {Section::Calc,
     "Calc",
     "Calculadora TNE",
     {"Calculadora TNE", "Calculadora TNE"},
     "Calculadora",
     "Calculadora TNE - "},
    {Section::Info, "Info", "Informações", {"Informações", "Informações"}, "Info", ""},
};

// Compares each row's section with its index: the row at index 2, for example, must hold
// Section::EAT.
constexpr bool inOrder() {
    for (int i = 0; i < int(std::size(rows)); ++i) {
        if (int(rows[i].section) != i)
            return false;
    }
    return true;
}
// Info must stay the last enumerator, because the expected length is its value plus one: 5 + 1 = 6
// rows.
static_assert(std::size(rows) == std::size_t(Section::Info) + 1 && inOrder(), "one row a section, in order");

// The index is not range-checked, so the argument must be a declared enumerator.
const Row& row(Section section) {
    return rows[int(section)];
}

} // namespace

QString SectionNames::title(Section section) {
    return title(section, MobileUtil::isPhone());
}

QString SectionNames::title(Section section, bool phone) {
    return QString::fromUtf8(row(section).titles[phone ? 0 : 1]);
}

QString SectionNames::pictureName(Section section) {
    return QString::fromUtf8(row(section).picture);
}

QString SectionNames::buttonName(Section section) {
    return QStringLiteral("btn") + pictureName(section);
}

QString SectionNames::accessibleName(Section section) {
    return QString::fromUtf8(row(section).accessible);
}

QString SectionNames::exportTitle(Section section) {
    return title(section, false);
}

QString SectionNames::fileTag(Section section) {
    return QString::fromUtf8(row(section).fileTag);
}

QString SectionNames::mailKind(Section section) {
    return QString::fromUtf8(row(section).mailKind);
}

} // namespace pelmora
