/*
 * Builds a complete new set of tables through a loader and makes it current once that has
 * succeeded. The default loader reads from the game's resources, and load errors come out as a
 * ContentError with a path.
 */
#include "data/config/table_manager.h"

#include <memory>

#include "data/config/byte_buf.h"
#include "engine/assets/resources.h"

namespace Cfg::IdleGame {
namespace {

std::string ResourcePath(const std::string& file) { return "Data/" + file + ".bytes"; }

}  // namespace

void TableManager::Init() { Init(LoadByteBuf); }

void TableManager::Init(const IdleGame::Tables::Loader& loader) {
    // Earlier sets are kept, because someone may still hold their rows.
    static std::vector<std::unique_ptr<const IdleGame::Tables>> everLoaded;
    std::string lastFile;
    try {
        everLoaded.push_back(std::make_unique<IdleGame::Tables>([&](const std::string& file) {
            // Noted before the loader runs, so that a missing file is named too.
            lastFile = file;
            return loader(file);
        }));
    } catch (const std::exception& error) {
        throw ContentError(ResourcePath(lastFile) + ": " + error.what());
    }
    // Reached after a full load; an exception above leaves the old pointer in place.
    current = everLoaded.back().get();
}

ByteBuf TableManager::LoadByteBuf(const std::string& file) {
    std::optional<std::string> bytes = Resources::ReadFile(ResourcePath(file));
    if (!bytes) throw std::runtime_error("the file is missing");
    return ByteBuf(std::move(*bytes));
}

}  // namespace Cfg::IdleGame
