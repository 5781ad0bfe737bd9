#pragma once

#include "pelmora/model/HarrisRow.h"
#include "pelmora/model/OptionRow.h"

#include <QList>

namespace pelmora {

// The calculator's reference lists. The fixed lists never change; AGE, INFUSION_TIME,
// INFUSION_COUNT and HARRIS_VALUES are built once at start-up (build); INFUSION_TIME_EACH is
// rebuilt at each infusion-count pick. All of them live as long as the process.
class Collections {
public:
    Collections() = delete;

    // Energy per kg of the pocket formula, 11 to 30 kcal/kg.
    static const OptionList& VCT();
    // Activity, temperature and injury factors of the Harris-Benedict method.
    static const OptionList& ACTIVITY();
    static const OptionList& TEMPERATURES();
    static const OptionList& INJURY();
    // Time in which the full daily volume is reached: 24, 48 or 72 hours.
    static const OptionList& TIME();

    // Builds AGE, INFUSION_TIME, INFUSION_COUNT and then HARRIS_VALUES. Only the first call builds;
    // later calls keep the lists, and so the picks made on the Harris rows.
    static void build();
    static bool isBuilt();

    static const OptionList& AGE();
    static const OptionList& INFUSION_TIME();
    static const OptionList& INFUSION_COUNT();
    static const QList<HarrisRow>& HARRIS_VALUES();
    static const OptionList& INFUSION_TIME_EACH();

    // The hours one of `count` intermittent infusions may last: 1 to 6 for 4 infusions, 1 to 4 for
    // 5 or 6, 1 to 3 for 7 or 8, so that the infusions fit in a day.
    static OptionList infusionTimeEachFor(int count);
    // Replaces INFUSION_TIME_EACH by the hours for `count`.
    static void rebuildInfusionTimeEach(int count);

    // Stores a pick on Harris row `index` (the height row takes no pick); false when refused.
    static bool setHarrisPick(int index, const OptionRow& pick);
    // The height row follows the height text of step 1.
    static void setHarrisHeight(const QString& heightText);

    // Back to the state before start-up (empty lists, no picks), for tests.
    static void resetForTests();

    // Positions of the Harris rows.
    enum HarrisIndex { HarrisHeight = 0, HarrisAge, HarrisActivity, HarrisTemperature, HarrisInjury };
};

} // namespace pelmora
