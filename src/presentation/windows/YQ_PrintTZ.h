#pragma once

#include "presentation/Protokol.h"

class QWidget;

// The modal window YQ_PrintTZ in its two uses.

namespace zeb {

enum class SheetMode {
    Print,       ///< as a testee gets the item: shuffled and blank
    PrintAnswer, ///< in its stored order, with the correct answers
};

/// Shows an item as a sheet that can be printed, and makes it the current item.
void ShowPrintTZ(QWidget* parent, Bank& bank, ItemId id, SheetMode mode);

/// Steps through the wrongly answered items of a run, each with the given and the correct answer.
void ShowProtokol(QWidget* parent, const Bank& bank, const ProtokolErrors& errors);

} // namespace zeb
