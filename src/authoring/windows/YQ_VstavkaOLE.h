#pragma once

#include "store/Bank.h"

class QWidget;

// The object library. Objects may be changed or deleted in it, so whoever shows some draws them anew
// afterwards.

namespace zeb {

/// Lets an item's editor pick an object, starting at `identObj` if there is such a one. Leaving without a
/// choice gives nothing; the close box gives `identObj` back, as long as that object exists.
std::optional<ObjectId> ShowOleLibrary(QWidget* parent, Bank& bank, ObjectId identObj = 0);

/// The same window for the main menu, where there is nothing to pick.
void maintainOleLibrary(QWidget* parent, Bank& bank);

} // namespace zeb
