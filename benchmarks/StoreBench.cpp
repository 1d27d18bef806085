/*
 * Times three operations on a bank as a whole. Opening and compaction are given the path of a
 * fresh copy, while the integrity check gets a bank already open, so its opening is not counted.
 */
#include "benchmarks/Bench.h"
#include "shell/windows/BankCommands.h"
#include "store/BankFile.h"
#include "store/Integrity.h"

namespace zeb::bench {
namespace {

const Operation opening("bank: open a stamped bank", 0.5, [](Run& run) {
    const QString path = run.copyOfBank();
    BankCommands commands(nullptr);
    run.measure([&] { commands.open(path); });
});

const Operation integrity("bank: integrity check", 4, [](Run& run) {
    Bank bank(run.copyOfBank());
    run.measure([&] { CheckNtzIntegrity(bank); });
});

const Operation compaction("bank: compact", 6, [](Run& run) {
    const QString path = run.copyOfBank();
    run.measure([&] { CompactNtzDatabase(path); });
});

} // namespace
} // namespace zeb::bench
