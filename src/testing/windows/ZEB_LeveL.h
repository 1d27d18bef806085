#pragma once

#include <optional>

class QWidget;

namespace zeb {

/// Asks for the testee's level of knowledge, from 1 ("Удовлетворительно") to 3 ("Отлично").
std::optional<int> askKnowledgeLevel(QWidget* parent);

} // namespace zeb
