#pragma once

#include "presentation/Protokol.h"
#include "testing/Rezult.h"

// The text files that the testing window reads and writes.

namespace zeb {

/// Writes the results and the topics of the wrong answers into a new file and returns its path. The folder is
/// named by the first line of the program's ".prn" file, or is the current one. The name is made of the day,
/// the month's letter, the hour and the minute, with a number added when it is taken. Throws when the file
/// cannot be written.
QString WriteProtokol(const Bank& bank, const RezultTexts& results, const ProtokolErrors& errors,
                      const QDateTime& now);

/// Notes beside the bank that something is wrong with an item. A failure is ignored.
void WriteErrorTZ(const Bank& bank, ItemId id, const QDateTime& now);

/// The program that the first line of "Calc.inf" names; empty when there is no such file.
QString GetCalcPath();

} // namespace zeb
