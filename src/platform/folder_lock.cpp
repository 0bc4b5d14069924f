#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace Platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // A folder that cannot be made says why, as a read-only disk does, rather than that it is missing.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    file = error ? -1 : open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        throw std::runtime_error("Cannot write to the data folder " + folder.string() + ": " +
                                 (error ? error.message() : std::strerror(errno)));
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return;
    close(file);
    throw std::runtime_error("Cannot use the data folder " + folder.string() +
                             ": another copy of the game is using it");
}

FolderLock::~FolderLock() { close(file); }

}  // namespace Platform
