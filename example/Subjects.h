#pragma once

#include "Author.h"

namespace zeb::example {

/// The structure and the items. Every topic has one item in each of the four bands of the usual scale, so
/// that the adaptive algorithms find enough at every level.
void enterSubjects(Author& author);

} // namespace zeb::example
