/*
 * Runs the registered operations on a small and a large bank and prints a table of their cost.
 * Time is given in scans, the time that the sqlite3 client needs to read the item table of the
 * same bank, so that figures from different machines can be compared. The subjects are filled and
 * scanned first, then measure puts its results into counters, and the reporter reads them back by
 * name.
 */
#include "benchmarks/Bench.h"
#include "benchmarks/LargeBank.h"
#include "support/Sandbox.h"
#include "ui/windows/Application.h"

#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <limits>

namespace zeb::bench {
namespace {

constexpr int kTries = 3;
constexpr std::array kItemCounts{10'000, 100'000};

/// A large bank with its yardstick.
struct Subject {
    explicit Subject(int itemCount) : itemCount(itemCount)
    {
        fillLargeBank(bank, itemCount);
        // Closed before the scans, as another process now reads the file.
        bank.close();
        // Twice the usual tries, because each figure in scans is divided by this one.
        for (int i = 0; i < 2 * kTries; ++i)
            scanSeconds = std::min(scanSeconds, scan());
    }

    double scan() const
    {
        QProcess client;
        client.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        client.start("sqlite3", {bank.path(), "select * from TestZad"});
        // The wait fails if the client cannot start, and also after Qt's default limit of 30
        // seconds.
        if (!client.waitForFinished() || client.exitCode() != 0)
            qFatal("The sqlite3 client did not run.");
        return static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }

    int itemCount;
    test::TestBank bank;
    double scanSeconds = std::numeric_limits<double>::max();
};

/// Reports the best of a few tries at each size.
void measure(benchmark::State& state, const Operation& operation, const std::array<Subject, 2>& subjects)
{
    while (state.KeepRunning()) {
        for (const Subject& subject : subjects) {
            double seconds = std::numeric_limits<double>::max();
            double megabytes = 0;
            for (int i = 0; i < kTries; ++i) {
                // A new Run for each try, so that its folder and copies are gone before the next
                // one starts.
                Run run(subject.bank.path(), subject.itemCount);
                operation.body(run);
                seconds = std::min(seconds, run.seconds());
                // The shortest time has the least disturbance in it, but for memory the highest
                // peak counts.
                megabytes = std::max(megabytes, run.peakMegabytes());
            }
            // Tells the sizes apart by address, so the loop must go by reference. The reporter
            // looks up these exact names.
            const std::string size = &subject == &subjects.front() ? "small " : "large ";
            state.counters[size + "seconds"] = seconds;
            // An operation of 0.9 seconds on a bank scanned in 0.3 costs 3 scans.
            state.counters[size + "scans"] = seconds / subject.scanSeconds;
            state.counters[size + "MB"] = megabytes;
        }
    }
    state.counters["budget"] = operation.budget;
}

/// A Markdown table, as docs/speed.md holds it.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override
    {
        std::printf("| %-52s | 10,000: scans |  MB | 100,000: scans |  MB | budget | growth |\n",
                    "operation");
        std::printf("|%s|--------------:|----:|---------------:|----:|-------:|-------:|\n",
                    std::string(54, '-').c_str());
        return true;
    }

    // Run is here the type inherited from BenchmarkReporter, not the one in Bench.h.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const auto figure = [&](const char* name) { return run.counters.at(name).value; };
            // Growth compares seconds, so 10 means linear for ten times the items. The budget
            // applies to the large bank alone; an infinite one prints as inf and is never
            // exceeded.
            std::printf("| %-52s | %13.2f | %3.0f | %14.2f | %3.0f | %6g | %6.1f |%s\n",
                        run.run_name.function_name.c_str(), figure("small scans"), figure("small MB"),
                        figure("large scans"), figure("large MB"), figure("budget"),
                        figure("large seconds") / figure("small seconds"),
                        figure("large scans") > figure("budget") ? " OVER BUDGET" : "");
            std::fflush(stdout);
        }
    }
};

} // namespace
} // namespace zeb::bench

int main(int argc, char** argv)
{
    using namespace zeb::bench;
    // Comes first, since it takes the library's own flags out of the arguments.
    benchmark::Initialize(&argc, argv);
    const zeb::test::Sandbox sandbox;
    const zeb::ui::Application application(argc, argv, "YQ_ZEB-12", "Конструктор Тестов ZEB", "constructor");

    const std::array<Subject, 2> subjects{Subject(kItemCounts[0]), Subject(kItemCounts[1])};
    for (const Subject& subject : subjects)
        std::printf("One scan of %d items takes %.0f ms.\n", subject.itemCount, subject.scanSeconds * 1000);
    std::printf("\n");

    // The operations are constants at namespace scope, which entered themselves in this list
    // before main began.
    for (const Operation* operation : Operation::all()) {
        // The pointer is captured by value, because the loop variable is gone when the benchmark
        // runs; the subjects live until the end of main.
        benchmark::RegisterBenchmark(operation->name, [&, operation](benchmark::State& state) {
            measure(state, *operation, subjects);
        })->Iterations(1);
    }
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
