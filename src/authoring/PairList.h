#pragma once

#include "presentation/Item.h"
#include "ui/CodedMessages.h"

namespace zeb {

/// The pairs of a matching item while they are edited. A side is its text or its object's reference; a
/// missing side is the empty text, and blanks count as a text.
class PairList {
public:
    using Pair = std::array<QString, 2>;

    /// Of a matching item.
    explicit PairList(const Item& item);

    int size() const { return static_cast<int>(m_pairs.size()); }
    const Pair& at(int place) const { return m_pairs.at(place); }
    void setSide(int place, int side, const QString& text) { m_pairs.at(place).at(side) = text; }

    /// Adds an empty pair at the end, or returns why not.
    std::optional<ui::Coded> add();
    void DelPara(int place);

    /// At least three pairs, two of them with both sides.
    bool isComplete() const;

    /// Drops the empty pairs and puts those with both sides first. Returns what is wrong with the rest.
    std::optional<ui::Coded> tidy();

    SootvItem item() const;

private:
    int m_tipTZ;
    std::vector<Pair> m_pairs;
};

/// "1-ая", "2-ая", "3-ья".
QString ParaOrdinal(int n);

} // namespace zeb
