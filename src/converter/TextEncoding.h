#pragma once

#include "converter/Progress.h"
#include "db/Database.h"

namespace zeb {

/// Encodes every Text field of every table, but for the tables whose names begin with "MS". A Null becomes
/// the empty text where the field takes one.
void EncodeTextFields(db::Database& database, const ProgressReport& report);

} // namespace zeb
