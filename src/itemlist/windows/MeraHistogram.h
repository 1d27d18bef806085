#pragma once

#include "itemlist/Characteristics.h"

#include <QFrame>

namespace zeb {

/// The shares of a node's items at each difficulty: `mera2` in green bars, `mera3` in thin red ones over
/// them. Blank until it is given a node.
class MeraHistogram : public QFrame {
public:
    MeraHistogram();

    void DrawMeraHistogram(NodeCharacteristics node);
    /// Blank again.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<NodeCharacteristics> m_node;
};

} // namespace zeb
