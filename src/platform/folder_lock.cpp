#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace omb {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code unmade;
    std::filesystem::create_directories(folder, unmade);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = descriptor;
        return;
    }
    const int reason = errno;
    if (descriptor >= 0) ::close(descriptor);
    if (reason == EWOULDBLOCK) throw FolderRefused(FolderRefused::Cause::inUse);
    // Nothing can be saved in a folder that takes no writes, so no second game can harm it.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0)
        throw FolderRefused(FolderRefused::Cause::notLockable, {}, std::strerror(reason));
}

FolderLock::~FolderLock() {
    if (held()) ::close(descriptor_);
}

}  // namespace omb
