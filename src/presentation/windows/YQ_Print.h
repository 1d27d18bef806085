#pragma once

#include "store/Bank.h"

class QWidget;

namespace zeb {

/// Prints the bank's items by node on the program's printer, and tells the user when that fails.
void PrintNTZList(QWidget* parent, const Bank& bank);

} // namespace zeb
