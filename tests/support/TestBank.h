#pragma once

#include "store/Bank.h"
#include "store/Regim.h"

#include <QColor>
#include <QSize>
#include <QTemporaryDir>

namespace zeb::test {

/// An item to be stored. Where the form has an object, the text is the number that addPicture returned.
struct Sketch {
    int tipTZ = 1;
    NodeId node;
    QString name;
    QString quest = "Вопрос";
    QString content = "Содержание"; ///< open and closed items
    /// The reference answers, the options, the elements in their correct order, or the first group.
    QStringList answers{"ответ"};
    QStringList seconds;         ///< the second group; "" is a pair's missing side
    std::vector<int> correct{0}; ///< the correct options, by index
    bool all = true;
    std::vector<int> objects; ///< form 13: the elements that are objects, by index
    Fields fields;            ///< of `TestZad`, over the usual values: {{"mera2", 0.8f}, {"shema", "02"}}
};

/// A real bank or test file named "Физика", with the levels "Раздел", "Тема" and "Вопрос", in a temporary
/// folder of its own. It is stamped with this version, has no password and is open.
class TestBank {
public:
    explicit TestBank(FileKind kind = FileKind::Bank);

    Bank& bank() { return *m_bank; }
    db::Database& database() { return m_bank->database(); }
    const QString& path() const { return m_path; }

    /// The path of another file in the same folder.
    QString beside(const QString& name) const { return m_folder.filePath(name); }

    void close() { m_bank.reset(); }
    void reopen() { m_bank.emplace(m_path); }

    /// Opens a file that was made of this one, to look into it.
    void reopen(const QString& other) { m_bank.emplace(other); }

    NodeId addNode(NodeId parent, const QString& name, const QString& comment = {});
    ItemId addItem(const Sketch& sketch = {});

    /// A picture of one colour, `size` in pixels: an object in a bank, an image in a test file. Returns the
    /// reference to it.
    QString addPicture(const QColor& color = Qt::red, QSize size = {120, 80});

    TestId addTest(const Regim& regim, const std::vector<TestNode>& nodes);

    /// The first value of a query's first row; -1 when there is none.
    int number(const QString& sql) const;

    /// A query's rows, each as its decoded values joined by "|", with "NULL" for a Null.
    QStringList rows(const QString& sql) const;

    /// Every row of every table, to show that a command changed nothing.
    QStringList dump() const;

private:
    void addDetails(ItemId id, const Sketch& sketch);
    db::Value useObject(ItemId id, bool isObject, const QString& reference);

    QTemporaryDir m_folder;
    QString m_path;
    std::optional<Bank> m_bank;
};

/// For its life, the working directory is a folder that has been deleted, and so is the temporary folder
/// unless another is given: no file can be made in either.
class NowhereToWrite {
public:
    explicit NowhereToWrite(const QString& temporary = {});
    ~NowhereToWrite();
    NowhereToWrite(const NowhereToWrite&) = delete;
    NowhereToWrite& operator=(const NowhereToWrite&) = delete;

private:
    QString m_previous;
    QByteArray m_temporary;
    QTemporaryDir m_gone;
};

QByteArray fileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);

} // namespace zeb::test
