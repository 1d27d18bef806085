#include "generation/ScaleEditing.h"

#include "base/Numbers.h"

namespace zeb {
namespace {

/// Every bound that the editor sets keeps the two decimals of a stored scale, so that it is shown as it is
/// stored.
float storedBound(double share)
{
    return toSingle(roundHalfEven(share, 2));
}

float halfway(float lower, float upper)
{
    return storedBound(lower + (upper - lower) / 2);
}

float lowerBound(const Shkala& grades, int row)
{
    return row > 0 ? grades[row - 1].share : 0;
}

bool isLast(const Shkala& grades, int row)
{
    return row + 1 == std::ssize(grades);
}

/// In whole thousandths, so that a gap of exactly 1 % does not depend on how floats round.
bool clearlyApart(float lower, float upper)
{
    return roundHalfEven((double{upper} - lower) * 1000) > 10;
}

} // namespace

void AddOtmetka(Grading& grading, int row)
{
    Shkala& grades = grading.grades;
    Grade added{.share = 1};
    if (isLast(grades, row))
        grades[row].share = halfway(lowerBound(grades, row), 1);
    else
        added.share = halfway(grades[row].share, grades[row + 1].share);
    grades.insert(grades.begin() + row + 1, added);
}

void DeleteOtmetka(Grading& grading, int row)
{
    grading.grades.erase(grading.grades.begin() + row);
    grading.grades.back().share = 1;
    if (row < grading.zachet)
        --grading.zachet;
}

void typeBound(Shkala& grades, int row, const QString& text)
{
    const bool last = isLast(grades, row);
    const float typed = storedBound(typedNumber(text));
    const float bound = last ? std::min(typed, 1.0F) : typed;
    if (bound >= lowerBound(grades, row) && (last || bound <= grades[row + 1].share))
        grades[row].share = bound;
}

void dragBound(Shkala& grades, int row, double share)
{
    const float bound = storedBound(share);
    if (!isLast(grades, row) && clearlyApart(lowerBound(grades, row), bound) &&
        clearlyApart(bound, grades[row + 1].share))
        grades[row].share = bound;
}

QColor gradeColor(int row, int count)
{
    const int green = roundHalfEven(200.0 * row / (count - 1));
    return {200 - green, green, roundHalfEven(green / 3.0)};
}

} // namespace zeb
