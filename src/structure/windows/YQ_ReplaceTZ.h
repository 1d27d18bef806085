#pragma once

#include "store/Bank.h"
#include "ui/windows/Window.h"

namespace zeb {

class StructureView;

/// The move window: the bank's tree with its items, where marked items are filed under one target node.
class YQ_ReplaceTZ : public ui::Window {
public:
    static void run(QWidget* parent, Bank& bank);

private:
    YQ_ReplaceTZ(QWidget* parent, Bank& bank);

    void firstShown() override;

    void FullTreeTZ();
    void mark(const QModelIndex& index);
    void play(const QModelIndex& index);
    void MoveTZ();

    Bank& m_bank;
    StructureView* TrvTest;
};

} // namespace zeb
