#pragma once

#include <filesystem>

namespace Platform {

// Keeps a second copy of the game out of a data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    // Makes the folder when needed. Throws, naming it, when it cannot be written or is in use.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int file = -1;
};

}  // namespace Platform
