#pragma once

#include <QTemporaryDir>

#include <functional>
#include <limits>
#include <vector>

// A row of the table that ./bench prints:
//
//     const Operation compaction("compact a bank", 6, [](Run& run) {
//         const QString path = run.copyOfBank();
//         run.measure([&] { CompactNtzDatabase(path); });
//     });

namespace zeb::bench {

/// One try of an operation on the large bank that LargeBank.h describes.
class Run {
public:
    Run(const QString& largeBank, int itemCount) : m_largeBank(largeBank), m_itemCount(itemCount) {}

    int itemCount() const { return m_itemCount; }

    /// A new copy of the large bank, which the operation may change.
    QString copyOfBank();

    /// A path in a folder that goes when the try ends.
    QString scratchPath(const QString& name) const { return m_folder.filePath(name); }

    /// Times the work. What comes before it is preparation, but its memory counts while it is held.
    void measure(const std::function<void()>& work);

    double seconds() const { return m_seconds; }
    double peakMegabytes() const { return m_peakMegabytes; }

private:
    QString m_largeBank;
    int m_itemCount;
    QTemporaryDir m_folder;
    int m_copies = 0;
    double m_seconds = 0;
    double m_peakMegabytes = 0;
};

/// For an operation of which only the memory or the growth is of interest.
constexpr double kNoBudget = std::numeric_limits<double>::infinity();

struct Operation {
    using Body = std::function<void(Run&)>;

    /// `budget` is in scans, on 100,000 items.
    Operation(const char* name, double budget, Body body) : name(name), budget(budget), body(std::move(body))
    {
        all().push_back(this);
    }

    static std::vector<const Operation*>& all();

    const char* name;
    double budget;
    Body body;
};

} // namespace zeb::bench
