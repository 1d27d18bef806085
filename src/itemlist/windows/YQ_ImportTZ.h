#pragma once

#include "store/Bank.h"
#include "ui/windows/Window.h"

class QLabel;
class QToolBar;

namespace zeb {

class StructureView;

/// The transfer window: items marked in the open bank are copied under a node of another, the receiver.
class YQ_ImportTZ : public ui::Window {
public:
    /// Asks for the receiver, which stays open as long as the window. The open bank is only read.
    static void run(QWidget* parent, Bank& bank);

private:
    YQ_ImportTZ(QWidget* parent, Bank& bank);

    QToolBar* buildToolbar();
    void firstShown() override;
    void FillImportTrees();
    void copyMarked();

    Bank& m_bank;
    std::optional<Bank> ReceiverNTZ;

    StructureView* m_sourceTree;
    StructureView* m_receiverTree;
    QWidget* m_trees = nullptr; ///< both, under their captions
    QLabel* Label1;
    QAction* m_copy = nullptr;
};

} // namespace zeb
