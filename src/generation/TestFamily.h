#pragma once

#include "generation/Grading.h"

// The tests of a bank, as the generator makes, changes and deletes them.

namespace zeb {

/// All tests, in the Russian order of their names.
std::vector<Regim> readTestFamily(const Bank& bank);

/// Adds a test with the bank's default scale, stored as its own, named "Тест_" and the first free number.
Regim NewRegim(Bank& bank);

/// Writes every parameter, with `grading` for the scale and the pass level. Nothing for a deleted test.
void SaveRegim(Bank& bank, Regim regim, const Grading& grading);

/// Stores the name as it is typed. False, and nothing stored, when another test bears it in any letter case.
[[nodiscard]] bool RenameRegim(Bank& bank, TestId id, const QString& name);

/// Deletes the test together with its composition.
void DeleteRegim(Bank& bank, TestId id);

} // namespace zeb
