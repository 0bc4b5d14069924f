#include "app/game.h"

#include "engine/assets/node_pack.h"
#include "engine/assets/resources.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/scene/loop.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "platform/storage/sqlite_store.h"
#include "services/providers.h"

using namespace Engine;

namespace App {
namespace {

const std::string kFirstScene = "Loading";

}  // namespace

Game::Game(uint64_t seed) {
    Resources::Mount(ContentFolder());
    if (!Resources::FindFile(NodePack::kFileName))
        throw ContentError("the content file " + (ContentFolder() / NodePack::kFileName).string() + " is missing");
    try {
        lock.emplace(Device::Current().dataFolder);
        Platform::SqliteStore::InstallIn(Device::Current().dataFolder);
    } catch (const std::runtime_error& fault) {
        // The loading page tells the player and closes the game, whatever the desktop can show of its own.
        Storage::InstallFaulty(fault.what());
    }
    Random::Seed(seed);
}

Game::~Game() {
    Loop::Quit();
    // Both write into the data folder, so both are done with it before the lock lets it go: the outside services'
    // stand-ins close their files, and the stores finish their writes.
    Services::Providers::Install(nullptr);
    Storage::Close();
}

void Game::Start() { Scenes::LoadNow(kFirstScene); }

std::filesystem::path Game::ContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "matinee";
}

}  // namespace App
