#pragma once

#include "base/Numbers.h"
#include "base/Text.h"
#include "store/DisplayOptions.h"
#include "store/ItemForm.h"

#include <QStringList>

#include <array>
#include <variant>
#include <vector>

// An item in memory: what is drawn, shuffled, answered and judged. Options and elements stand in the order
// in which they are shown.

namespace zeb {

/// The most options or elements that are drawn; a matching item has half as many pairs.
constexpr int kMaxElements = 20;

/// An item's content, or one of its options or elements: a text, or a reference to an object.
struct Element {
    QString text; ///< of an object, its identifier in decimal
    bool isObject = false;

    ObjectId objectId() const { return leadingInteger(text); }

    /// The missing side of a pair.
    bool isEmpty() const { return isBlank(text); }

    bool operator==(const Element&) const = default;
};

struct OpenItem {
    Element content;
    QStringList etalons; ///< the reference answers

    bool operator==(const OpenItem&) const = default;
};

struct ClosedItem {
    struct Option {
        Element element;
        bool correct = false;

        bool operator==(const Option&) const = default;
    };

    Element content;
    std::vector<Option> options;
    bool all = true; ///< every correct option must be ticked

    bool operator==(const ClosedItem&) const = default;
};

struct OrderItem {
    struct Member {
        Element element;
        int inorder = 0; ///< its place in the correct order, from 1

        bool operator==(const Member&) const = default;
    };

    std::vector<Member> members;

    bool operator==(const OrderItem&) const = default;
};

struct SootvItem {
    struct Member {
        Element element;
        int pair = 0; ///< the stored pair that it belongs to, from 0

        bool operator==(const Member&) const = default;
    };

    std::array<std::vector<Member>, 2> groups; ///< both have one member for each pair, empty or not

    bool operator==(const SootvItem&) const = default;
};

/// A rectangle as fractions of the work area.
struct Block {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Block&) const = default;
};

/// Where an item's parts stand.
struct ItemGeometry {
    QString shema;    ///< the layout scheme: a code digit and column counts
    Block sodergRect; ///< the content
    std::array<Block, 2>
        elementRect; ///< the options or elements; the second is a matching item's second group

    bool operator==(const ItemGeometry&) const = default;
};

struct Item {
    ItemId idTZ = 0;
    NodeId node;
    int tipTZ = 0;
    QString quest;       ///< the question line
    float timeLimit = 0; ///< in minutes; 0 is none
    ItemGeometry geometry;
    DisplayOptions options;
    std::variant<std::monostate, OpenItem, ClosedItem, OrderItem, SootvItem> body; ///< by family()

    Family family() const { return familyOf(tipTZ); }

    bool operator==(const Item&) const = default;
};

/// What a testee has answered to an item as it was shown. Only the member of the item's family is used.
struct Answer {
    QString typed;             ///< open
    std::vector<bool> checked; ///< closed: by option
    std::vector<int> numbers;  ///< ordering: by member; matching: the first group, then the second; 0 is none

    bool operator==(const Answer&) const = default;
};

} // namespace zeb
