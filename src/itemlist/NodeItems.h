#pragma once

#include "store/Bank.h"

namespace zeb {

/// The given columns of the rows of `TestZad` that are filed at a node or below it, as they are stored.
db::Statement queryNodeItems(const Bank& bank, const QString& columns, NodeId node);

} // namespace zeb
