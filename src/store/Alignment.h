#pragma once

#include "store/Bank.h"

namespace zeb {

/// Makes an empty bank with the whole schema, for the alignment to compare with, and returns its path:
/// "~Temp" and a number from 1 to 999 drawn at random, with ".tmp", in the working directory, or in the
/// temporary folder where that cannot be written. Throws when neither can.
QString CreateReferenceBank();

/// Brings the bank's tables, columns and indexes into line with those of the reference bank, and stamps
/// the bank with this version: all of it or nothing. The reference file is deleted in any case.
/// A column that stays keeps its type and its values, and tables that the schema lacks are left alone.
/// A bank that needs nothing is left as it is. Throws StructureInUse when another program holds a bank
/// that needs a change.
void UpdateNtzStructure(Bank& bank, const QString& referencePath);

} // namespace zeb
