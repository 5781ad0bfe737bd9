/*
 * Holds the calculator's option lists in two ways: the fixed tables are constants inside their
 * accessors, and the computed lists sit together in one process-wide record reached through
 * lists(). build fills that record once, apart from the hours per infusion, which stay empty until
 * rebuildInfusionTimeEach runs. The Harris rows carry copies of their options together with the
 * user's picks, so the two setters change shared state that readers of HARRIS_VALUES see at once.
 */
#include "pelmora/model/Collections.h"

namespace pelmora {

namespace {

struct BuiltLists {
    bool built = false;
    OptionList age;
    OptionList infusionTime;
    OptionList infusionCount;
    QList<HarrisRow> harris;
    OptionList infusionTimeEach;
};

// The record is created at the first call and later changed in place, so a reference handed out
// stays bound to it while its contents may change.
BuiltLists& lists() {
    static BuiltLists instance;
    return instance;
}

QString hoursLabel(int n) {
    return n == 1 ? QStringLiteral("1 hora") : QString::number(n) + QStringLiteral(" horas");
}

} // namespace

const OptionList& Collections::VCT() {
    static const OptionList rows{{QStringLiteral("11 kcal/kg"), 11}, {QStringLiteral("14 kcal/kg"), 14},
                                 {QStringLiteral("20 kcal/kg"), 20}, {QStringLiteral("22 kcal/kg"), 22},
                                 {QStringLiteral("25 kcal/kg"), 25}, {QStringLiteral("30 kcal/kg"), 30}};
    return rows;
}

const OptionList& Collections::ACTIVITY() {
    static const OptionList rows{{QStringLiteral("Acamado"), 1.2},
                                 {QStringLiteral("Acamado + móvel"), 1.25},
                                 {QStringLiteral("Deambulante"), 1.3},
                                 {QStringLiteral("Entubado"), 1.05}};
    return rows;
}

const OptionList& Collections::TEMPERATURES() {
    // The sign after "C" is the ring above (U+02DA). 37 is the patient without fever.
    static const OptionList rows{{QStringLiteral("37 C\u02DA"), 1},
                                 {QStringLiteral("38 C\u02DA"), 1.1},
                                 {QStringLiteral("39 C\u02DA"), 1.2},
                                 {QStringLiteral("40 C\u02DA"), 1.3},
                                 {QStringLiteral("41 C\u02DA"), 1.4}};
    return rows;
}

const OptionList& Collections::INJURY() {
    static const OptionList rows{{QStringLiteral("Fratura"), 1.2},
                                 {QStringLiteral("Jejum ou inanição"), 0.925},
                                 {QStringLiteral("Paciente não complicado"), 1},
                                 {QStringLiteral("Peritonite"), 1.4},
                                 {QStringLiteral("Pós-operatório"), 1.35},
                                 {QStringLiteral("Queimaduras (até 20%)"), 1.25},
                                 {QStringLiteral("Queimaduras (30%-50%)"), 1.7},
                                 {QStringLiteral("Queimaduras (50%-70%)"), 1.8},
                                 {QStringLiteral("Queimaduras (70%-90%)"), 2},
                                 {QStringLiteral("Sepse"), 1.3}};
    return rows;
}

const OptionList& Collections::TIME() {
    static const OptionList rows{
        {QStringLiteral("24 horas"), 24}, {QStringLiteral("48 horas"), 48}, {QStringLiteral("72 horas"), 72}};
    return rows;
}

void Collections::build() {
    BuiltLists& l = lists();
    if (l.built)
        return;
    for (int n = 20; n <= 100; ++n)
        l.age.append({QString::number(n), n});
    for (int n = 12; n <= 24; ++n)
        l.infusionTime.append({hoursLabel(n), n});
    for (int n = 4; n <= 8; ++n)
        l.infusionCount.append({QString::number(n), n});
    // The order must match HarrisIndex, since rows are addressed by position. The age row copies
    // l.age, so that list has to be filled before this point. Altura gets no options, which is
    // what marks it as the height row.
    l.harris = {{QStringLiteral("Altura"), {}, {}, {}},
                {QStringLiteral("Idade"), l.age, {}, {}},
                {QStringLiteral("Atividade"), ACTIVITY(), {}, {}},
                {QStringLiteral("Temperatura"), TEMPERATURES(), {}, {}},
                {QStringLiteral("Injúria"), INJURY(), {}, {}}};
    l.built = true;
}

bool Collections::isBuilt() {
    return lists().built;
}

const OptionList& Collections::AGE() {
    return lists().age;
}

const OptionList& Collections::INFUSION_TIME() {
    return lists().infusionTime;
}

const OptionList& Collections::INFUSION_COUNT() {
    return lists().infusionCount;
}

const QList<HarrisRow>& Collections::HARRIS_VALUES() {
    return lists().harris;
}

const OptionList& Collections::INFUSION_TIME_EACH() {
    return lists().infusionTimeEach;
}

OptionList Collections::infusionTimeEachFor(int count) {
    // Each limit keeps count times hours within 24 for the 4 to 8 infusions on offer: 4 x 6, 6 x 4
    // and 8 x 3 give exactly 24, while 5 x 4 gives 20 and 7 x 3 gives 21.
    const int longest = count <= 4 ? 6 : count <= 6 ? 4 : 3;
    OptionList rows;
    for (int n = 1; n <= longest; ++n)
        rows.append({hoursLabel(n), n});
    return rows;
}

void Collections::rebuildInfusionTimeEach(int count) {
    lists().infusionTimeEach = infusionTimeEachFor(count);
}

bool Collections::setHarrisPick(int index, const OptionRow& pick) {
    QList<HarrisRow>& rows = lists().harris;
    // Before build the list is empty, so every index is refused. An accepted pick is stored as
    // given, without a lookup in the row's options.
    if (index < 0 || index >= rows.size() || rows[index].isHeight())
        return false;
    rows[index].selectedValue = pick.value;
    rows[index].selectedLabel = pick.label;
    return true;
}

void Collections::setHarrisHeight(const QString& heightText) {
    QList<HarrisRow>& rows = lists().harris;
    // Without this guard, a height that arrives before build would index an empty list. Such a
    // text is dropped, not kept for later.
    if (!rows.isEmpty())
        rows[HarrisHeight].selectedValue = heightText;
}

void Collections::resetForTests() {
    // The fresh record also clears the built flag, so the next build fills the lists again.
    lists() = BuiltLists{};
}

} // namespace pelmora
