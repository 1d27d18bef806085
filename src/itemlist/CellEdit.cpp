/*
 * Turns the text typed in a cell into a field value and writes that one field to the item's row.
 * The change is made on a copy, which is returned only if the update reached a row; otherwise the
 * caller gets the item as it was.
 */
#include "itemlist/CellEdit.h"

#include "base/Numbers.h"

#include <cmath>

namespace zeb {
namespace {

// Nothing means that the text was not understood, and applyEdit() then writes the old flag again.
// As numbers, -1 is true and 0 is false, while 1 is neither.
std::optional<bool> typedFlag(const QString& typed)
{
    const QString word = typed.toLower();
    if (QStringList{"+", "да", "yes", "true"}.contains(word) || textAsNumber(word) == -1)
        return true;
    if (QStringList{"-", "нет", "no", "false"}.contains(word) || textAsNumber(word) == 0)
        return false;
    return std::nullopt;
}

/// Changes the item, and returns the field that now differs.
std::optional<Field> applyEdit(ListedItem& item, ListColumn column, const QString& typed)
{
    switch (column) {
    case ListColumn::Number:
        // floor() comes before abs(), so 3.7 gives 3 but -3.7 gives 4.
        item.mera1 = toSingle(std::abs(std::floor(leadingNumber(typed))));
        return Field{"mera1", item.mera1};
    case ListColumn::Name: item.nameTZ = typed; return Field{"nameTZ", item.nameTZ};
    case ListColumn::Easy:
        item.baseTZ = typedFlag(typed).value_or(item.baseTZ);
        return Field{"baseTZ", item.baseTZ};
    case ListColumn::Hard:
        item.verydifTZ = typedFlag(typed).value_or(item.verydifTZ);
        return Field{"verydifTZ", item.verydifTZ};
    case ListColumn::TimeLimit:
        item.timelimit = toSingle(std::abs(typedNumber(typed)));
        return Field{"timelimit", item.timelimit};
    case ListColumn::Mera2:
        // Keeps the value within 0 to 1: -1.5 is stored as 1.
        item.mera2 = toSingle(std::min(std::abs(typedNumber(typed)), 1.0));
        return Field{"mera2", item.mera2};
    default: return std::nullopt;
    }
}

} // namespace

bool isEditable(ListColumn column)
{
    using enum ListColumn;
    // Relies on the order of ListColumn: the columns after Mera2 are read-only.
    return column != Id && column != Form && column <= Mera2;
}

ListedItem SaveCellEdit(Bank& bank, const ListedItem& item, ListColumn column, const QString& typed)
{
    bank.CurrentIdTZ = item.idTZ;
    ListedItem edited = item;
    const std::optional<Field> field = applyEdit(edited, column, typed);
    return field && bank.update("TestZad", {*field}, "idTZ = ?", {item.idTZ}) > 0 ? edited : item;
}

} // namespace zeb
