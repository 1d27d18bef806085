#pragma once

#include "authoring/windows/BareDialog.h"
#include "presentation/Shema.h"

#include <array>
#include <optional>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace zeb {

/// The chooser of a layout scheme: six sketches for the item's family, and the column counts.
class YQ_ShemaTZ : public BareDialog {
public:
    /// Returns the scheme's code. An open item has no schemes to choose from.
    static std::optional<QString> ask(QWidget* parent, Family family);

private:
    YQ_ShemaTZ(QWidget* parent, Family family);

    QWidget* buildSketches();
    QGroupBox* buildOrientation();
    QGroupBox* buildCounts();
    QLineEdit* addCountBox(int index);

    void choose(const Shema& sketched);

    /// Nothing while a count is not from 1 to 9.
    std::optional<QString> shema() const;

    Family m_family;
    bool m_stacked = false;
    std::array<QRadioButton*, 2> OptionShema{};
    std::vector<QLineEdit*> Text1; ///< a count box for each group
};

} // namespace zeb
