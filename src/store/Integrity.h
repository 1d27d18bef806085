#pragma once

#include "base/Failure.h"
#include "store/Bank.h"

#include <QDateTime>

namespace zeb {

/// Aligns the bank with the schema, looks for items that have lost their content, answers or objects,
/// rounds `mera2` and removes stale object links. Returns a line "{{id}} finding" for each violation.
/// What the bank's content refuses is skipped; throws when the items cannot be read. When no reference bank
/// can be made, the bank is checked as it stands and `unaligned` receives the reason. While another program
/// holds the bank, or its disk fails, the check throws and has made none of its repairs: StructureInUse
/// when the bank needed an alignment.
QStringList CheckNtzIntegrity(Bank& bank, std::optional<Failure>* unaligned = nullptr);

/// Whether the check stopped because the bank could not be had, rather than for anything that it holds.
bool stopsTheCheck(const Failure& failure);

/// Appends the findings under a heading to "CheckZEB.txt" beside the program. Returns that file's path.
QString WriteCheckReport(const QString& bankPath, const QStringList& findings, const QDateTime& now);

} // namespace zeb
