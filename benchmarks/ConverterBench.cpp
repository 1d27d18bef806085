/*
 * Times a whole conversion while its progress window is on screen, first on the large bank and
 * then on a bank of pictures built for the purpose. Both bodies hand a source path to one helper,
 * which does the measuring, so building the source stays outside the timing.
 */
#include "benchmarks/Bench.h"
#include "converter/Conversion.h"
#include "converter/windows/ProgressDisplay.h"
#include "support/TestBank.h"
#include "ui/Twips.h"
#include "ui/windows/Busy.h"

namespace zeb::bench {
namespace {

void measureConversion(Run& run, const QString& source)
{
    ProgressDisplay display(nullptr);
    display.show();
    const ConversionJob job{source, run.scratchPath("test.zeq"), {ui::twips(1366), ui::twips(740)}, {}};
    run.measure([&] {
        ui::whileBusy([&] { RunConversion(job, std::bind_front(&ProgressDisplay::note, &display)); });
    });
}

const Operation conversion("converter: the large bank", 12,
                           [](Run& run) { measureConversion(run, run.copyOfBank()); });

/// One picture for every twenty items of the large bank; it is the memory that counts here.
const Operation pictures("converter: a bank of 5,000 pictures", kNoBudget, [](Run& run) {
    test::TestBank bank;
    db::Transaction transaction(bank.database());
    // The count follows the size of the bank: 100,000 items give the 5,000 pictures of the row's
    // name, 10,000 give 500.
    for (int i = 0; i < run.itemCount() / 20; ++i)
        bank.addItem({.tipTZ = 2, .content = bank.addPicture(QColor::fromRgb(i * 3001), {240, 160})});
    transaction.commit();
    measureConversion(run, bank.path());
});

} // namespace
} // namespace zeb::bench
