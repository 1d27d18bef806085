#pragma once

#include "ui/windows/Window.h"

namespace zeb {

/// The program's name and version.
class ZEB_About : public ui::Window {
public:
    explicit ZEB_About(QWidget* parent);
};

} // namespace zeb
