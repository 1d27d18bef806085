#pragma once

#include "authoring/windows/BareDialog.h"
#include "store/DisplayOptions.h"
#include "store/ItemForm.h"

#include <functional>

class QTabBar;

namespace zeb {

/// The dialog that edits display options. It has no way back: its one button keeps every choice.
class YQ_DizainTZ : public BareDialog {
public:
    /// Edits the bank's defaults, and offers to save them when they were changed.
    static void editDefaults(QWidget* parent, Bank& bank);

    /// Edits an item's options in memory.
    static void edit(QWidget* parent, DisplayOptions& options, Family family);

private:
    YQ_DizainTZ(QWidget* parent, DisplayOptions& options, Family family);

    QTabBar* buildTabs(Family family);
    QWidget* buildBackgroundPage();

    DisplayOptions& m_options;
    std::function<void()> m_beforeLeaving;
};

} // namespace zeb
