#include "benchmarks/Bench.h"
#include "store/BankFile.h"

namespace zeb::bench {
namespace {

const Operation compaction("bank: compact", 6, [](Run& run) {
    const QString path = run.copyOfBank();
    run.measure([&] { CompactNtzDatabase(path); });
});

} // namespace
} // namespace zeb::bench
