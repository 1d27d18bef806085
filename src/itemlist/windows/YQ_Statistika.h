#pragma once

#include "store/Bank.h"
#include "ui/windows/Window.h"

#include <array>

class QLabel;
class QProgressBar;

namespace zeb {

class MeraHistogram;
class StructureView;

/// The bank's characteristics: a node's share of the items, and how their difficulty is spread.
class YQ_Statistika : public ui::Window {
public:
    /// Starts at the bank's current node.
    static void run(QWidget* parent, const Bank& bank);

private:
    YQ_Statistika(QWidget* parent, const Bank& bank);

    QLayout* buildShare(int index, const QString& caption);
    void firstShown() override;
    void showNode(NodeId node);
    /// Bars at 0, both shares reading `shares`, and a blank picture.
    void showNoFigures(const QString& shares);

    const Bank& m_bank;
    StructureView* trvNTZ;
    MeraHistogram* Pct;
    std::array<QProgressBar*, 2> PrgBar{};
    std::array<QLabel*, 2> m_shares{};
    bool m_unread = false; ///< the figures of the selected node could not be read
};

} // namespace zeb
