#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/folder_lock.h"

namespace App {

// One run of the game on the installed Device, for the window and the playtest driver alike. A process holds one.
class Game {
public:
    // Takes the device's data folder and finds the content. Throws, with a message for the player, when the content
    // is missing. A data folder that cannot be used leaves Storage::Fault() set.
    explicit Game(uint64_t seed);
    // Quits properly, and lets go of the data folder only once every write into it is done.
    ~Game();

    // Loads the first scene. From here on, Loop::Step runs the game.
    void Start();

    // share/matinee, beside the folder that the program is in.
    static std::filesystem::path ContentFolder();

private:
    std::optional<Platform::FolderLock> lock;
};

}  // namespace App
