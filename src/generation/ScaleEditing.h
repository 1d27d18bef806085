#pragma once

#include "generation/Grading.h"

#include <QColor>

// What the scale editor does to a scale. Rows count from 0, the lowest grade. A bound that it sets has the
// two decimals that a stored scale keeps.

namespace zeb {

/// Puts an empty grade after `row`, halving the next grade's range or, after the last row, its own.
void AddOtmetka(Grading& grading, int row);

/// The grades that passed still pass, and the last bound is 1.
void DeleteOtmetka(Grading& grading, int row);

/// Takes a typed bound, unless it lies beyond one of its neighbours.
void typeBound(Shkala& grades, int row, const QString& text);

/// Takes a dragged bound, unless it comes within 1 % of a neighbour. The last bound never moves.
void dragBound(Shkala& grades, int row, double share);

/// From red for the lowest of `count` grades to green for the highest.
QColor gradeColor(int row, int count);

} // namespace zeb
