#pragma once

#include <QString>

class QWidget;

namespace zeb {

/// CheckNtzStructure with its message for each finding. True when the file may be opened.
bool confirmNtzStructure(QWidget* parent, const QString& path);

} // namespace zeb
