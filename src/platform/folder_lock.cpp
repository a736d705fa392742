#include "platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/disk_files.h"

namespace omb {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code unmade;
    std::filesystem::create_directories(folder, unmade);
    // Reading is enough for the lock, so the file of a folder that may only be read is taken too. A link in
    // its place is not followed out of the folder.
    const int descriptor = ::open((folder / DiskFiles::lockName).c_str(),
                                  O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (descriptor < 0) return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = descriptor;
        return;
    }
    const int reason = errno;
    ::close(descriptor);
    if (reason == EWOULDBLOCK) {
        throw FolderInUse(fmt::format("Another game is already using the data folder {}.", folder.string()));
    }
}

FolderLock::~FolderLock() {
    if (held()) ::close(descriptor_);
}

}  // namespace omb
