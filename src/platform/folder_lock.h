#pragma once

#include <filesystem>

#include "engine/refusal.h"

namespace omb {

/// Keeps a data folder for one running game at a time, by a lock on the folder itself: no file that stands
/// in it, or is taken from it while the game runs, can undo that, and a copy of the folder is a folder of its
/// own. The system lets go of the lock when the process ends, however it ends, so a killed game never keeps
/// the folder from the next start; no program that the game starts inherits it.
class FolderLock {
public:
    /// Makes the folder when it is missing, and takes it. Throws `FolderRefused`, having changed nothing,
    /// while another process holds it, or when it takes writes and cannot be locked. A folder that may
    /// only be read, and so cannot be locked, is used unheld, so that its saves can still be played.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace omb
