#pragma once

#include "store/Regim.h"

class QWidget;

namespace zeb {

/// The formula by which an algorithm computes the rating, typeset on a white card.
QWidget* ratingFormula(const QString& name, RezultAlg algorithm);

} // namespace zeb
