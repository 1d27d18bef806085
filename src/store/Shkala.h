#pragma once

#include <QString>

#include <vector>

namespace zeb {

/// One band of a grading scale.
struct Grade {
    QString mark;
    QString name;
    float share = 0; ///< the band's upper bound, as a share of the attainable result

    bool operator==(const Grade&) const = default;
};

/// A grading scale, lowest grade first.
using Shkala = std::vector<Grade>;

/// What a test without a scale of its own is graded by.
constexpr auto kUsualScale = "2#неудовлетворительно#0.5#3#удовлетворительно#0.65#4#хорошо#0.8#5#отлично#1#";

/// Reads groups of "mark#name#share#". A blank text gives the built-in scale; a text that ends in the
/// middle of a group gives the complete groups before it.
Shkala ParseShkala(const QString& text);

/// Whether the text consists of complete groups only.
bool hasEvenFields(const QString& text);

/// The text that ParseShkala reads. A share is cut, not rounded, to four characters.
QString BuildShkala(const Shkala& scale);

} // namespace zeb
