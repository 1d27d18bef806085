/*
 * Keeps the table of display options free of rows that repeat the defaults. storeOptions compares
 * decoded options before writing, while dropRedundantOptions compares the stored columns in SQL.
 */
#include "authoring/OptionsSaving.h"

#include "base/Failure.h"

namespace zeb {

AgainstDefaults compareWithDefaults(const Bank& bank, const DisplayOptions& options)
{
    try {
        const std::optional<DisplayOptions> defaults = readDisplayOptions(bank, kDefaultOptionsId);
        if (!defaults)
            return AgainstDefaults::NoDefaults;
        return *defaults == options ? AgainstDefaults::Same : AgainstDefaults::Different;
    } catch (const Failure& failure) {
        // Only a missing value counts as a difference; any other failure goes on to the caller.
        if (failure.number() != ErrorNumber::RowMissing)
            throw;
        return AgainstDefaults::Different;
    }
}

void storeOptions(Bank& bank, ItemId id, const DisplayOptions& options)
{
    db::Transaction transaction(bank.database());
    // The defaults always equal themselves, so without the test of the id, saving them unchanged
    // would delete them.
    if (id != kDefaultOptionsId && compareWithDefaults(bank, options) == AgainstDefaults::Same)
        bank.database().execute("DELETE FROM ZEBoptions WHERE idtz = ?", id);
    else
        writeDisplayOptions(bank, id, options);
    transaction.commit();
}

void dropRedundantOptions(Bank& bank, ItemId id)
{
    // Compared with itself, the default row would show no difference and be deleted.
    if (id == kDefaultOptionsId)
        return;
    QStringList differences;
    for (const FieldDef& field : tableDef(u"ZEBoptions").fields) {
        // BINARY makes the comparison exact whatever the column's own collation, so texts
        // differing only in case count as different.
        if (QString(field.name).startsWith("field"))
            differences << QString("defaults.%1 <> ZEBoptions.%1 COLLATE BINARY").arg(db::quoted(field.name));
    }
    bank.database().execute("DELETE FROM ZEBoptions WHERE idtz = ? AND NOT EXISTS "
                            "(SELECT 1 FROM ZEBoptions AS defaults WHERE defaults.idtz = ? AND (" +
                                differences.join(" OR ") + "))",
                            id, kDefaultOptionsId);
}

} // namespace zeb
