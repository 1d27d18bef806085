#pragma once

#include "store/Bank.h"

class QWidget;

namespace zeb {

/// Asks for the file that is to receive items of `source`, checks it and asks for its password. Returns its
/// path; nothing when the user cancels or the file is refused, which the user has been told.
std::optional<QString> ChooseReceiverNTZ(QWidget* parent, const Bank& source);

} // namespace zeb
