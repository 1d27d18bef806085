#pragma once

#include <QString>

class QWidget;

// The window ZEB_Parol in its two uses. `stored` is the bank's `parol`, as Password.h makes it.

namespace zeb {

/// Lets the user in: at once when the bank has no password, else within three attempts.
bool CheckNtzParol(QWidget* parent, const QString& stored);

/// Asks for a first or a new password. Returns what is to be stored, which is `stored` again when the user
/// cancels or leaves the present password untouched.
QString askNewParol(QWidget* parent, const QString& stored);

} // namespace zeb
