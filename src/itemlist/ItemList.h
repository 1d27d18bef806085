#pragma once

#include "store/Bank.h"

#include <vector>

// The full list of items: what its rows hold, and how they read and count.

namespace zeb {

enum class ListColumn { Id, Number, Name, Form, Easy, Hard, TimeLimit, Mera2, Mera3, Presentations };
constexpr int kListColumnCount = 10;

struct ListedItem {
    ItemId idTZ = 0;
    int tipTZ = 0;
    QString nameTZ;
    QString nameformatz;
    bool baseTZ = false;
    bool verydifTZ = false;
    std::optional<float> mera1;
    std::optional<float> timelimit;
    std::optional<float> mera2;
    std::optional<float> mera3;
    std::optional<int> statmera1;
};

using ItemList = std::vector<ListedItem>;

/// The items at a node and below it, as they are stored. One whose form `voc01` does not name is left out.
ItemList readItemList(const Bank& bank, NodeId node);

bool holdsNumbers(ListColumn column);

/// The value in a column that holds numbers; nothing for Null.
std::optional<double> cellNumber(const ListedItem& item, ListColumn column);

QString cellText(const ListedItem& item, ListColumn column);

/// The number that a text is, all of it, with a decimal point or comma.
std::optional<double> textAsNumber(const QString& text);

struct FormCounts {
    int open = 0;
    int closed = 0;
    int sootv = 0;
    int order = 0;
    int constructed = 0; ///< form codes above 30

    int TotalTZ() const { return open + closed + sootv + order + constructed; }
};

FormCounts CountTZByForm(const ItemList& items);

} // namespace zeb
