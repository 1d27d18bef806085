#pragma once

#include "store/Bank.h"

#include <QColor>

#include <array>

namespace zeb {

enum class TextAlignment { Left = 0, Right = 1, Centre = 2 };

/// How one part of an item is drawn. The initial values are those of a new bank's answers.
struct StyleGroup {
    QString fontName = "Times New Roman Cyr";
    int fontSize = 14;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    QColor foreColor{0, 0, 0};
    bool opaque = false;
    QColor backColor{220, 238, 254};
    bool realSize = true; ///< objects keep their own size and are not zoomed to their frame
    bool contour = false;
    TextAlignment alignment = TextAlignment::Left;

    bool operator==(const StyleGroup&) const = default;
};

/// A row of `ZEBoptions`. The initial values are those of a new bank's default row.
struct DisplayOptions {
    enum Group {
        Question,
        Content,  ///< also the first group of a matching item
        Elements, ///< options, elements, and the second group of a matching item
        GroupCount
    };

    std::array<StyleGroup, GroupCount> groups{
        StyleGroup{.foreColor = QColor(0, 0, 128), .alignment = TextAlignment::Centre},
        StyleGroup{.fontSize = 16, .italic = true}, StyleGroup{}};
    QColor formBackColor{220, 238, 254};

    bool operator==(const DisplayOptions&) const = default;
};

/// The first row stored under `id`, which is an item's or kDefaultOptionsId; nothing when there is none.
/// Throws for a row that lacks one of its numbers or flags.
std::optional<DisplayOptions> readDisplayOptions(const Bank& bank, ItemId id);

/// Changes the rows stored under `id`, or adds one.
void writeDisplayOptions(Bank& bank, ItemId id, const DisplayOptions& options);

} // namespace zeb
