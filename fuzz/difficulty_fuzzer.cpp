// Any bytes as a difficulty file, read as the records of every minigame in the catalog. A file
// gives records or errors, never both and never neither, and every error names its file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "flow/difficulty_loader.h"
#include "fuzz_check.h"
#include "minigames/minigame_catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const game::MinigameCatalogRow& row : game::MinigameCatalog()) {
        const std::string file = std::string(row.recordsFile) + ".json";
        const game::DifficultyLoad load = game::ParseDifficulties(text, file, row.makeRecord);
        FUZZ_CHECK(load.Ok() != load.records.empty());
        for (const game::DifficultyError& error : load.errors) FUZZ_CHECK(error.Text().find(file) != std::string::npos);
    }
    return 0;
}
