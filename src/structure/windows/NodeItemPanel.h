#pragma once

#include "structure/windows/NodeItemList.h"

namespace zeb {

/// The items under the selected node: their list, their number and a bar with their share of the bank.
class NodeItemPanel : public QWidget {
public:
    NodeItemPanel();

    NodeItemList& list() const { return *LstTZ; }
    void showItems(NodeItems items);
    /// No list and no figures, for when the bank could not be read.
    void showNothing();
    bool showsNothing() const;

private:
    class ShareBar;

    NodeItemList* LstTZ;
    ShareBar* m_bar;
    QLabel* LabelItogo;
    QLabel* LabelNode;
};

} // namespace zeb
