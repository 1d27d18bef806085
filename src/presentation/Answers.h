#pragma once

#include "presentation/Item.h"

// The correct answers as a sheet shows them.

namespace zeb {

/// An open item's text with " ... " for its first "###", or else at its end.
QString withDottedBlank(QString content);

/// The item answered correctly. Of an open item, all its reference answers in braces; of a matching item,
/// the numbered group's numbers and the same numbers at their partners.
Answer correctAnswer(const Item& item);

/// The reference answers that are worth showing to a testee, each in braces.
QString ProtokolEtalon(const OpenItem& item);

} // namespace zeb
