/*
 * Reads the items below a node into plain rows and answers what each column holds as a number and
 * as text. Form names are looked up in a map built first, so items need no query of their own.
 * cellText() writes numeric columns from cellNumber(), and a Null there becomes an empty cell. The
 * sorting and the cell editing reuse these functions, so a change here reaches both.
 */
#include "itemlist/ItemList.h"

#include "base/Numbers.h"
#include "itemlist/NodeItems.h"
#include "store/ItemForm.h"

#include <cmath>
#include <map>

namespace zeb {
namespace {

QString yesOrNo(bool value)
{
    return value ? QStringLiteral("да") : QStringLiteral("нет");
}

} // namespace

ItemList readItemList(const Bank& bank, NodeId node)
{
    std::map<int, QString> formNames;
    // If a form code occurs twice, emplace() keeps the name read first.
    for (const db::Row& row : bank.database().query("SELECT tiptz, nameformatz FROM voc01"))
        formNames.emplace(row.integer(0), bank.ReadField(row, 1));

    // The indexes used to read each row follow this order, so a column inserted in the middle
    // shifts those after it.
    constexpr auto kColumns =
        "idTZ, tipTZ, nameTZ, baseTZ, verydifTZ, mera1, timelimit, mera2, mera3, statmera1";
    ItemList items;
    for (const db::Row& row : queryNodeItems(bank, kColumns, node)) {
        // A Null form reads as -1, which is found only if voc01 has that code.
        const auto form = formNames.find(row.integer(1, -1));
        if (form == formNames.end())
            continue;
        items.push_back({.idTZ = row.integer(0),
                         .tipTZ = form->first,
                         .nameTZ = bank.ReadField(row, 2),
                         .nameformatz = form->second,
                         .baseTZ = row.boolean(3),
                         .verydifTZ = row.boolean(4),
                         .mera1 = row.optionalSingle(5),
                         .timelimit = row.optionalSingle(6),
                         .mera2 = row.optionalSingle(7),
                         .mera3 = row.optionalSingle(8),
                         .statmera1 = row.isNull(9) ? std::nullopt : std::optional(row.integer(9))});
    }
    return items;
}

bool holdsNumbers(ListColumn column)
{
    using enum ListColumn;
    // Must agree with cellNumber(): a column called numeric here but not handled there would read
    // as Null in every row.
    return column != Name && column != Form && column != Easy && column != Hard;
}

std::optional<double> cellNumber(const ListedItem& item, ListColumn column)
{
    switch (column) {
    case ListColumn::Id: return item.idTZ;
    case ListColumn::Number: return item.mera1;
    case ListColumn::TimeLimit: return item.timelimit;
    case ListColumn::Mera2: return item.mera2;
    case ListColumn::Mera3: return item.mera3;
    case ListColumn::Presentations: return item.statmera1;
    default: return std::nullopt;
    }
}

QString cellText(const ListedItem& item, ListColumn column)
{
    switch (column) {
    case ListColumn::Name: return item.nameTZ;
    case ListColumn::Form: return item.nameformatz;
    case ListColumn::Easy: return yesOrNo(item.baseTZ);
    case ListColumn::Hard: return yesOrNo(item.verydifTZ);
    default: break;
    }
    const std::optional<double> number = cellNumber(item, column);
    if (!number)
        return {};
    const int whole = roundHalfEven(*number);
    // A whole value is written without a fraction, so 5.0 reads "5". For the rest, toSingle()
    // undoes the widening to double, in which a stored 0.1 becomes 0.10000000149.
    return whole == *number ? QString::number(whole) : numberText(toSingle(*number));
}

std::optional<double> textAsNumber(const QString& text)
{
    if (text.isEmpty() || text.front().isLetter())
        return std::nullopt;
    bool isNumber = false;
    const double number = QString(text).replace(u',', u'.').toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

FormCounts CountTZByForm(const ItemList& items)
{
    FormCounts counts;
    for (const ListedItem& item : items) {
        const Family family = familyOf(item.tipTZ);
        // Each condition adds 0 or 1. TotalTZ() sums the five counters, so an item enters the
        // total once for each condition it meets.
        counts.open += item.tipTZ < 3;
        counts.closed += family == Family::Closed;
        counts.sootv += family == Family::Sootv;
        counts.order += family == Family::Order;
        counts.constructed += item.tipTZ > 30;
    }
    return counts;
}

} // namespace zeb
