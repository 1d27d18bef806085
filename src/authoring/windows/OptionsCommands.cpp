/*
 * Carries display options between the bank and the caller, and tells the author when the bank's
 * defaults cannot be had. Saving starts with the comparison against the defaults, so a bank
 * without them stops it for ordinary items as well.
 */
#include "authoring/windows/OptionsCommands.h"

#include "authoring/OptionsSaving.h"
#include "presentation/Loader.h"
#include "ui/windows/Prompts.h"

namespace zeb {

void reloadOptions(QWidget* parent, const Bank& bank, ItemId id, DisplayOptions& options)
{
    if (const std::optional<DisplayOptions> loaded = LoadTZOptions(bank, id))
        options = *loaded;
    else
        ui::ShowErrS(parent, ui::Coded::BrokenBank);
}

bool SaveTZOptions(QWidget* parent, Bank& bank, ItemId id, const DisplayOptions& options)
{
    const AgainstDefaults comparison = compareWithDefaults(bank, options);
    if (comparison == AgainstDefaults::NoDefaults) {
        ui::ShowErrS(parent, ui::Coded::BrokenBank);
        return false;
    }
    if (id == kDefaultOptionsId) {
        // Unchanged defaults count as saved, without a question or a write.
        if (comparison == AgainstDefaults::Same)
            return true;
        if (!ui::confirm(parent, {}, "Сохранить Внесенные Изменения ?"))
            return false;
    }
    // Options of an ordinary item are passed on even when they equal the defaults.
    if (id != 0)
        storeOptions(bank, id, options);
    return true;
}

} // namespace zeb
