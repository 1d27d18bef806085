/*
 * Gathers the lines of the item list while the program shows itself busy, then prints them under
 * the bank's name.
 */
#include "presentation/windows/YQ_Print.h"

#include "presentation/Printout.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Printing.h"

namespace zeb {

void PrintNTZList(QWidget* parent, const Bank& bank)
{
    const QStringList lines = ui::whileBusy([&] { return NTZListLines(bank); });
    ui::printLines(*parent, "Список ТЗ - " + bank.CurrentNtzName, lines, kListColumns);
}

} // namespace zeb
