#pragma once

#include "authoring/Draft.h"

#include <QDir>

#include <map>

namespace zeb::example {

/// What every item has, whatever its form.
struct Heading {
    QString name;
    float difficulty; ///< the expert's measure, from 0 to 1
    QString quest;
};

/// Enters nodes and items into a bank by the rules that the constructor's windows use. An item is filed under
/// the node that was added last. A text that ends in ".svg" stands for the picture of that name, and an
/// item's form code and layout follow from where it has pictures.
class Author {
public:
    Author(Bank& bank, const QDir& pictures) : m_bank(bank), m_pictures(pictures) {}

    /// Adds a node under the last one of the level above.
    void node(int level, const QString& name, const QString& comment);

    void open(const Heading& heading, const QString& content, const QStringList& etalons);
    void closed(const Heading& heading, const QString& content, const QStringList& right,
                const QStringList& wrong);
    void ordering(const Heading& heading, const QStringList& inOrder);
    void matching(const Heading& heading, const std::vector<std::array<QString, 2>>& pairs);

private:
    Element element(const QString& text);
    void save(const Heading& heading, int tipTZ, const decltype(Item::body)& body);

    Bank& m_bank;
    QDir m_pictures;
    NodeId m_node;
    std::map<QString, ObjectId> m_objects;
};

} // namespace zeb::example
