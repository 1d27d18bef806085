/*
 * Turns short descriptions of nodes and items into records of a bank. Each of the four item
 * methods builds the body of its form, works out the form code from where the pictures are, and
 * passes both to save, which adds the layout, time limit and difficulty. They share the node added
 * last, under which items are filed, and a map of the pictures already imported.
 */
#include "Author.h"

#include "authoring/ItemSaving.h"
#include "authoring/ObjectLibrary.h"
#include "itemlist/CellEdit.h"
#include "objects/Import.h"
#include "structure/NodeEditing.h"

#include <algorithm>

namespace zeb::example {
namespace {

bool isPicture(const QString& text)
{
    return text.endsWith(".svg");
}

/// The first of four pictures in a row.
Block pictureRow(float top)
{
    return {0.08F, top, 0.18F, 0.29F};
}

// Must know each code that the item methods can produce; 23, texts matched with pictures, falls to
// the default.
ItemGeometry layoutOf(int tipTZ)
{
    switch (tipTZ) {
    case 1: return {"00", {0.2F, 0.25F, 0.6F, 0.4F}};
    case 2: return {"00", {0.25F, 0.1F, 0.5F, 0.7F}};
    case 3: return {"11", {0.24F, 0.14F, 0.56F, 0.16F}, {Block{0.28F, 0.32F, 0.5F, 0.08F}}};
    case 4: return {"01", {0.1F, 0.15F, 0.42F, 0.62F}, {Block{0.62F, 0.26F, 0.3F, 0.1F}}};
    case 5: return {"14", {0.06F, 0.16F, 0.86F, 0.16F}, {pictureRow(0.36F)}};
    case 6: return {"14", {0.35F, 0.08F, 0.3F, 0.34F}, {pictureRow(0.53F)}};
    case 11: return {"31", {}, {Block{0.3F, 0.1F, 0.22F, 0.11F}}};
    case 12:
    case 13: return {"32", {}, {Block{0.2F, 0.1F, 0.25F, 0.38F}}};
    case 21: return {"411", {}, {Block{0.22F, 0.2F, 0.28F, 0.11F}, Block{0.6F, 0.2F, 0.32F, 0.11F}}};
    case 22: return {"544", {}, {pictureRow(0.12F), pictureRow(0.54F)}};
    default: return {"544", {}, {Block{0.08F, 0.22F, 0.18F, 0.14F}, pictureRow(0.42F)}};
    }
}

DifficultyClass classOf(float difficulty)
{
    using enum DifficultyClass;
    // The bounds belong to the upper class: 0.4 is already Medium and 0.85 already Hard.
    return difficulty < 0.4F ? Easy : difficulty < 0.85F ? Medium : Hard;
}

} // namespace

void Author::node(int level, const QString& name, const QString& comment)
{
    // After a topic at level 3, a call for level 2 goes up to its ancestor at level 1 and adds a
    // new section there. Level 1 goes under the root. The level above must therefore have been
    // entered before.
    m_node = AddLevelNode(m_bank, m_node.ancestor(level - 1), name).value();
    saveNodeComment(m_bank, m_node, comment);
}

void Author::open(const Heading& heading, const QString& content, const QStringList& etalons)
{
    save(heading, isPicture(content) ? 2 : 1, OpenItem{element(content), etalons});
}

void Author::closed(const Heading& heading, const QString& content, const QStringList& right,
                    const QStringList& wrong)
{
    ClosedItem item{element(content)};
    for (const QString& text : right + wrong)
        item.options.push_back({element(text), right.contains(text)});
    // A text with text options gives 3, a picture with them 4; picture options add 2, giving 5 or
    // 6. Only the first right option is looked at, so the list must not be empty and the options
    // must be of one kind.
    save(heading, (isPicture(content) ? 4 : 3) + (isPicture(right.first()) ? 2 : 0), item);
}

void Author::ordering(const Heading& heading, const QStringList& inOrder)
{
    OrderItem item;
    for (int place = 0; place < inOrder.size(); ++place)
        item.members.push_back({element(inOrder[place]), place + 1});
    const auto pictures = std::ranges::count_if(inOrder, isPicture);
    // No pictures give 11, only pictures 12, and a mixture 13.
    save(heading, pictures == 0 ? 11 : pictures == inOrder.size() ? 12 : 13, item);
}

void Author::matching(const Heading& heading, const std::vector<std::array<QString, 2>>& pairs)
{
    SootvItem item;
    for (const int group : {0, 1}) {
        for (int pair = 0; pair < std::ssize(pairs); ++pair)
            item.groups[group].push_back({element(pairs[pair][group]), pair});
    }
    // The first pair decides for the rest, so there must be one, and each column must be wholly
    // texts or wholly pictures.
    save(heading, isPicture(pairs[0][0]) ? 22 : isPicture(pairs[0][1]) ? 23 : 21, item);
}

Element Author::element(const QString& text)
{
    if (!isPicture(text))
        return {text};
    // A name not seen before enters the map with 0, which marks it as not yet imported. A picture
    // used again gets the identifier it already has, so it is stored once.
    ObjectId& id = m_objects[text];
    if (id == 0) {
        ObjectLibrary library(m_bank);
        library.add(objectFromFile(m_pictures.filePath(text), Attachment::Embedded, Office()));
        // Read straight after the adding, while the new object is the library's current one.
        id = library.currentId();
    }
    return {QString::number(id), true};
}

void Author::save(const Heading& heading, int tipTZ, const decltype(Item::body)& body)
{
    const DifficultyClass difficulty = classOf(heading.difficulty);
    const float minutes = difficulty == DifficultyClass::Hard ? 2 : 1;
    const Draft draft{
        .item = {.node = m_node, .tipTZ = tipTZ, .quest = heading.quest, .timeLimit = minutes, .body = body},
        .design = {.geometry = layoutOf(tipTZ)},
        .nameTZ = heading.name,
        .difficulty = difficulty};
    const ItemId id = saveDraft(m_bank, draft);
    // The draft carries only the class of difficulty, so the exact measure is written afterwards,
    // as an edit of the item's cell in the list. An item of 0.62 is saved as Medium and then gets
    // its 0.62, which needs the identifier that saveDraft returned.
    SaveCellEdit(m_bank, {.idTZ = id}, ListColumn::Mera2, QString::number(heading.difficulty));
}

} // namespace zeb::example
