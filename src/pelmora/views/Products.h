#pragma once

#include "pelmora/views/LevelChoice.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>
#include <string>

namespace pelmora {

// The product catalogue's rules, apart from its screens: the four filters, the query of each
// level, what a tapped row leads to, and the sections of a product.
//
// A list's data is a record {level, action, dataProvider}: level 2 lists a filter's values (for
// "Todos os Produtos", all products), level 3 a value's products; action names the query run with
// the id of a row chosen there. The first list has no data and shows the filters.
class Products {
public:
    Products() = delete;

    // The filter entries {label, action1, action2} in the order the first list shows them.
    static QVariantList filters();
    // The filter chosen last on a first-level list (empty before the first choice).
    static QVariantMap actualMainNode;

    // The SQL of a query named as in Query, run with a row's id; empty for an unknown name.
    static std::string query(const QString& name, std::int32_t id = 0);

    // What a row tapped on a list with the given data asks for. Choosing a filter makes it the
    // actualMainNode. On a phone a product row asks for its details and a section entry opens the
    // section's page record {phoneData, productName}; on a tablet a product row opens its id.
    static LevelChoice chooseRow(const QVariant& listData, const QVariant& row, bool phone);

    // The data of the list pushed with rows by a list that has listData.
    static QVariantMap nextListData(const QVariant& listData, const QVariantList& rows);

    // One entry {label, lastAction, column, data} per section of the product that has text.
    static QVariantList sectionEntries(const QVariantMap& product);
    // The data of the phone's section list of a product: its entries alone.
    static QVariantMap sectionListData(const QVariantMap& product);
    // The column of a tablet tab (0 product ... 4 mode of use); empty out of range.
    static QString tabColumn(int index);
    static constexpr int tabCount = 5;
    // The tablet tabs' captions, the phone's section labels.
    static QString sectionLabel(int index);
    // A section that holds text; null, empty and blank sections show no page.
    static bool hasText(const QVariant& section);
};

} // namespace pelmora
