#pragma once

#include "store/Bank.h"

#include <QByteArray>

namespace zeb::test {

/// The node of the sample that holds an item of every form.
constexpr NodeId kSampleNode{1, 1, 1};

/// A small sound file with all that a bank can hold: three levels, every form, a drawing, display options of
/// an item's own and a test for each algorithm.
const QByteArray& sampleFile(FileKind kind);

} // namespace zeb::test
