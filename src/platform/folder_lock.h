#pragma once

#include <filesystem>
#include <stdexcept>

namespace omb {

/// Another running game holds the data folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a data folder for one running game at a time, by a lock on its file `DiskFiles::lockName`. The
/// system lets go of the lock when the process ends, however it ends, so a killed game never keeps the
/// folder from the next start; no program that the game starts inherits it.
class FolderLock {
public:
    /// Makes the folder when it is missing, and takes it. Throws `FolderInUse`, having changed nothing,
    /// while another process holds it. A folder in which the lock's file can be neither made nor opened,
    /// one that may only be read, is used unheld, so that its saves can still be played.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace omb
