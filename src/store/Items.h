#pragma once

#include "store/Bank.h"

#include <span>

namespace zeb {

/// The tables that hold an item's content and answers, each with the column `idTZ`.
constexpr const char* kItemDetailTables[] = {"OpenClose", "CloseOtvet", "OpenOtvet", "Sootvt", "OrderAll"};

/// The identifier for the next item; never kDefaultOptionsId. Every row of `TestZad` is added with it,
/// inside the transaction that asked for it.
ItemId nextItemId(const Bank& bank);

/// Makes a stored item the current one and returns its form code. Without such an item there is no
/// current item and no result.
std::optional<int> SetCurrentTZ(Bank& bank, ItemId id);

/// Deletes items with their answers, display options and object links, all or none. Their objects stay in
/// the library.
void EraseTZ(Bank& bank, std::span<const ItemId> ids);
void EraseTZ(Bank& bank, ItemId id);

/// The same but for the links, and within the caller's transaction.
void eraseItemRows(Bank& bank, std::span<const ItemId> ids);

/// Ids as one parameter, for `... IN (SELECT value FROM json_each(?))`.
QString idList(std::span<const int> ids);

} // namespace zeb
