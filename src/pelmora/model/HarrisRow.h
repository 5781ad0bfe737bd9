#pragma once

#include "pelmora/model/OptionRow.h"

#include <QString>
#include <QVariant>

namespace pelmora {

// A row of the Harris-Benedict list: its caption, the options its picker offers (none for the
// height row, which always holds the height typed in step 1) and the pick made on it.
struct HarrisRow {
    QString label;
    OptionList value;
    QVariant selectedValue;
    QString selectedLabel;

    bool isHeight() const { return value.isEmpty(); }
    // True once the row holds something to compute with (a pick, or a non-empty height text).
    bool hasSelectedValue() const;
    // What the row shows beside its caption: the pick's label, "Selecione..." before the first
    // pick, and the height text on the height row (its unit is shown apart, see unitText).
    QString displayText() const;
    // "cm" on the height row, empty on the others.
    QString unitText() const;
};

} // namespace pelmora
