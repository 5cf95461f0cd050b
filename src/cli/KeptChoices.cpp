#include "cli/KeptChoices.h"

#include "settings/SettingsStore.h"

#include <memory>

namespace pellox {

GenerationSettings ReadKeptChoices()
{
    // A load with no write commits nothing: the store is left as it was.
    const std::unique_ptr<SettingsBackend> backend = MakeReadingBackend();
    return SettingsAsLoaded(LoadChoices(*backend, nullptr));
}

} // namespace pellox
