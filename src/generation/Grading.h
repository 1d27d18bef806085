#pragma once

#include "store/Regim.h"
#include "store/Shkala.h"

#include <utility>

// The grading scale of a test or of the bank, as the generator and the scale editor hold it.

namespace zeb {

constexpr int kMinGrades = 2;
constexpr int kMaxGrades = 11;

struct Grading {
    Shkala grades;  ///< from kMinGrades to kMaxGrades
    int zachet = 1; ///< the pass level: how many of the lowest grades fail

    /// A stored text that is no scale to edit. The built-in scale stands in for it, but the text itself is
    /// what is stored until the author agrees to replace it.
    std::optional<QString> malformedText;

    /// What `ShkalaLevel` is to hold.
    QString text() const { return malformedText ? *malformedText : BuildShkala(grades); }

    bool operator==(const Grading&) const = default;
};

/// The bank's default, which a test falls back on and "Восстановить" brings back.
Grading LoadShkalaRGBT(const Bank& bank);

/// The scale and the pass level that a new test stores: the bank's default as `LoadShkalaRGBT` reads it, so
/// that a run grades the test by the scale that the generator shows for it.
std::pair<QString, int> defaultOfNewTest(const Bank& bank);

/// The test's own scale, or the bank's default when it lacks the scale or the pass level.
Grading gradingOfTest(const Bank& bank, const Regim& regim);

/// The bank's default as the command "Шкала отметок" opens it.
Grading defaultGradingToEdit(const Bank& bank);

/// Writes the bank's default, unless it is stored like that already.
void storeDefaultGrading(Bank& bank, const Grading& grading);

} // namespace zeb
