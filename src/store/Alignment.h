#pragma once

#include "store/Bank.h"

namespace zeb {

/// Brings the bank's tables, columns and indexes into line with those of a reference bank, which is made
/// for the purpose and deleted again, and stamps the bank with this version: all of it or nothing.
/// A column that stays keeps its type and its values, and tables that the schema lacks are left alone.
void UpdateNtzStructure(Bank& bank);

} // namespace zeb
