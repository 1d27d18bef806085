#pragma once

#include "store/Bank.h"

namespace zeb {

/// An SQL condition on `id1`, `id2` and `id3` that holds for the rows of a node and of all below it. It
/// names no column of a deeper level, so it also fits the node's own table.
struct SubtreeCondition {
    explicit SubtreeCondition(NodeId node);

    /// The statement `head` WHERE this condition `tail`, with its parameters bound.
    db::Statement on(const Bank& bank, const QString& head, const QString& tail = {}) const;

    QString sql = "TRUE";
    std::vector<db::Value> parameters;
};

} // namespace zeb
