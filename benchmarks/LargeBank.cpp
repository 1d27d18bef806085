/*
 * Builds the bank that the benchmarks copy, inside one transaction. Author first stores the
 * pictures and then grows the tree level by level; the items are dealt out to the leaves in turn,
 * with forms, texts and difficulties drawn from a seeded generator. At the end one test is added
 * that takes an equal share from each leaf.
 */
#include "benchmarks/LargeBank.h"

#include "base/Random.h"
#include "store/ItemForm.h"

namespace zeb::bench {
namespace {

constexpr int kBranches = 10;
constexpr int kPictures = 200;
// The lengths of these two arrays, 4 and 7, are repeated as bounds in addItem, so a form added
// here needs its bound raised there.
constexpr int kTextForms[] = {1, 3, 11, 21};
constexpr int kObjectForms[] = {2, 4, 5, 6, 12, 22, 23};

class Author {
public:
    explicit Author(test::TestBank& bank) : m_bank(bank)
    {
        for (int i = 0; i < kPictures; ++i)
            m_pictures << bank.addPicture(QColor::fromHsv(i * 359 / kPictures, 160, 230));
    }

    std::vector<NodeId> addLeaves()
    {
        // Starts from the root alone. Each pass replaces the nodes with their children, so the
        // list grows from 1 to 10, 100 and 1,000.
        std::vector<NodeId> nodes{NodeId()};
        for (int level = 1; level <= kLevelCount; ++level) {
            std::vector<NodeId> children;
            for (const NodeId parent : nodes) {
                for (int i = 0; i < kBranches; ++i)
                    children.push_back(
                        m_bank.addNode(parent, words(2) + QString(" %1").arg(i + 1), words(4)));
            }
            nodes = std::move(children);
        }
        return nodes;
    }

    void addItem(NodeId node)
    {
        const int form = below(7) == 0 ? kObjectForms[below(7)] : kTextForms[below(4)];
        // The bound is 101 so that both ends occur: 0 gives 0.00 and 100 gives 1.00.
        const float difficulty = static_cast<float>(below(101)) / 100;
        test::Sketch sketch{.tipTZ = form,
                            .node = node,
                            .name = words(3) + QString(" %1").arg(below(1000)),
                            .quest = words(6),
                            .content = element(contentIsObject(form), 16),
                            .answers = {},
                            .fields = {{"mera2", difficulty},
                                       {"mera3", 1 - difficulty},
                                       {"baseTZ", difficulty < 0.3F},
                                       {"verydifTZ", difficulty > 0.7F}}};
        for (int i = 0; i < (familyOf(form) == Family::Open ? 2 : 4); ++i) {
            sketch.answers << element(optionsAreObjects(form) || form == 12 || groupIsObjects(form, 0), 2);
            sketch.seconds << element(groupIsObjects(form, 1), 2);
        }
        m_bank.addItem(sketch);
    }

private:
    int below(int bound) { return static_cast<int>(m_random() % bound); }

    QString words(int count)
    {
        static const QStringList vocabulary =
            QString("закон сила масса энергия импульс поле заряд волна частота линза атом ядро газ давление "
                    "объём работа мощность ток напряжение скорость ускорение трение теплота спектр")
                .split(u' ');
        QStringList chosen;
        while (chosen.size() < count)
            chosen << vocabulary[below(static_cast<int>(vocabulary.size()))];
        return chosen.join(u' ');
    }

    QString element(bool isObject, int wordCount)
    {
        return isObject ? m_pictures[below(kPictures)] : words(wordCount);
    }

    test::TestBank& m_bank;
    // The seed is fixed, so that repeated runs measure the same bank. One more draw anywhere
    // changes what is drawn after it.
    Random m_random{1};
    QStringList m_pictures;
};

} // namespace

void fillLargeBank(test::TestBank& bank, int itemCount)
{
    db::Transaction transaction(bank.database());
    Author author(bank);
    const std::vector<NodeId> leaves = author.addLeaves();
    for (int i = 0; i < itemCount; ++i)
        author.addItem(leaves[i % leaves.size()]);

    std::vector<TestNode> nodes;
    for (const NodeId leaf : leaves)
        nodes.push_back(
            {leaf, itemCount / static_cast<int>(leaves.size()), static_cast<int>(nodes.size()) + 1});
    bank.addTest({.TestName = "Весь накопитель"}, nodes);
    transaction.commit();
}

} // namespace zeb::bench
