/*
 * Rebuilds an SVG from its elements, attributes and text, and refuses it when drawing would cost
 * too much. safeSvg() copies token by token, copyStartTag() filters attributes, and
 * safeReference() decides what each kept href becomes. Meanwhile Outline records a tree of costs,
 * ids and references. Limits on size and depth are tested after each token, but the full cost only
 * at the end, because a reference may point to an id that comes later.
 */
#include "objects/SafeSvg.h"

#include "objects/Decoding.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <map>
#include <vector>

namespace zeb {
namespace {

// The cost of drawing is counted in characters, with each repetition by <use> written out.
constexpr qint64 kMostCost = 16'000'000;
// Charged even for an empty element, which caps a drawing at 16,000,000 / 100 = 160,000 elements.
constexpr qint64 kElementCost = 100;
// An embedded picture of 1000 x 800 dots costs 200,000.
constexpr double kDotsPerCost = 4;
constexpr size_t kDeepestNesting = 100;
constexpr int kLongestChain = 16;

/// The elements of a drawing, as far as its cost depends on them.
class Outline {
public:
    void open(const QXmlStreamAttributes& attributes)
    {
        // The size is the index that the new element is about to get, so the parent must be told
        // before emplace_back().
        m_elements[m_open.back()].children.push_back(m_elements.size());
        m_open.push_back(m_elements.size());
        m_elements.emplace_back();
        for (const QXmlStreamAttribute& attribute : attributes) {
            add(attribute.value().size());
            // A multimap, because a drawing may repeat an id; spend() then charges for each
            // element that bears it.
            if (attribute.name() == u"id")
                m_ids.emplace(attribute.value().toString(), m_open.back());
        }
    }

    void add(qint64 cost) { m_elements[m_open.back()].cost += cost; }
    void use(QStringView id) { m_elements[m_open.back()].uses.append(id.toString()); }
    void close() { m_open.pop_back(); }

    bool isTooLarge() const
    {
        return m_open.size() > kDeepestNesting || std::ssize(m_elements) > kMostCost / kElementCost;
    }

    bool isAffordable() const
    {
        qint64 budget = kMostCost;
        return spend(0, 0, budget);
    }

private:
    struct Element {
        qint64 cost = kElementCost;
        std::vector<size_t> children;
        QStringList uses;
    };

    // Walks the tree as the renderer would, entering a referenced element again at each use. The
    // budget is shared by the whole walk, so it stops after some 160,000 visits even if nested
    // references would multiply to millions. The chain limit ends an element that refers to itself
    // before the recursion grows deep.
    bool spend(size_t index, int chain, qint64& budget) const
    {
        const Element& element = m_elements[index];
        budget -= element.cost;
        if (budget < 0 || chain > kLongestChain)
            return false;
        for (const QString& id : element.uses) {
            for (auto [used, end] = m_ids.equal_range(id); used != end; ++used) {
                if (!spend(used->second, chain + 1, budget))
                    return false;
            }
        }
        return std::ranges::all_of(element.children,
                                   [&](size_t child) { return spend(child, chain, budget); });
    }

    std::vector<Element> m_elements{1};
    std::vector<size_t> m_open{0};
    std::multimap<QString, size_t> m_ids;
};

/// What may stand for a reference: a place in the drawing itself, or a raster picture carried in it.
QString safeReference(QStringView element, QStringView reference, Outline& outline)
{
    if (element != u"image") {
        if (!reference.startsWith(u'#'))
            return {};
        outline.use(reference.sliced(1));
        return reference.toString();
    }
    if (!reference.startsWith(u"data:"))
        return {};
    // Without a comma indexOf() gives -1, and the whole text is decoded; rasterSize() then judges
    // the bytes.
    const QByteArray bytes = QByteArray::fromBase64(reference.sliced(reference.indexOf(u',') + 1).toLatin1());
    const QSize size = rasterSize(bytes);
    if (size.isEmpty())
        return {};
    // Multiplied as double, since the product of two large int sides could overflow.
    outline.add(qint64(double(size.width()) * size.height() / kDotsPerCost));
    // The type is named after the bytes themselves, whatever the original reference claimed.
    return "data:image/" + rasterFormat(bytes) + ";base64," + bytes.toBase64();
}

void copyStartTag(const QXmlStreamReader& reader, QXmlStreamWriter& writer, Outline& outline)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    // Must precede safeReference(), which charges its costs to the innermost open element.
    outline.open(attributes);
    // Namespaces are dropped with the document type; the renderer goes by the plain names.
    writer.writeStartElement(reader.name().toString());
    // Both href and xlink:href arrive here as "href" and leave as xlink:href. Only the first is
    // written, as an element may not carry the same attribute twice.
    bool refers = false;
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.name() != u"href") {
            if (attribute.prefix().isEmpty() || attribute.prefix() == u"xml")
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        } else if (!std::exchange(refers, true)) {
            writer.writeAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
            writer.writeAttribute("xlink:href",
                                  safeReference(reader.name(), attribute.value().trimmed(), outline));
        }
    }
}

} // namespace

QByteArray safeSvg(const QByteArray& svg)
{
    QByteArray safe;
    QXmlStreamReader reader(svg);
    QXmlStreamWriter writer(&safe);
    Outline outline;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            copyStartTag(reader, writer, outline);
        } else if (reader.isEndElement()) {
            outline.close();
            writer.writeEndElement();
        } else if (reader.isCharacters()) {
            outline.add(reader.text().size());
            writer.writeCharacters(reader.text().toString());
        }
        if (safe.size() > kMostCost || outline.isTooLarge())
            return {};
    }
    // The loop also ends at a syntax error, so what was copied up to there is discarded.
    return !reader.hasError() && outline.isAffordable() ? safe : QByteArray();
}

} // namespace zeb
