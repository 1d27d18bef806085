#pragma once

#include "presentation/Item.h"
#include "testing/Clock.h"

class QWidget;

// Taking an item or a test as a testee would. Each call is modal and writes nothing into the bank.

namespace zeb {

/// Tries a stored item under its own time limit, and makes it the current one.
void PlayTZ(QWidget* parent, Bank& bank, ItemId id, const Clock& clock = {});

/// Tries an item that is being edited.
void ExecuteWizardTZ(QWidget* parent, const Bank& bank, const Item& item, bool withTimeLimit,
                     const Clock& clock = {});

/// Runs a test, from the questions to the testee to the results. Nothing happens when there is no such test.
void BeginTesting(QWidget* parent, Bank& bank, TestId id, const Clock& clock = {});

} // namespace zeb
