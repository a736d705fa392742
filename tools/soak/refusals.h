// A real working directory that takes no more writes, for the soak and the tests.
#pragma once

#include <sys/resource.h>

#include <filesystem>

namespace omb {

/// Every write in the process fails while it lives, as on a full disk: files may not grow past nothing, and
/// the signal that says so is ignored, so that the write returns an error instead of ending the program.
/// Output that goes to a file fails meanwhile too.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit usual_{};
    void (*signal_)(int);
};

/// The folder may be read but not changed, by this thread, while it lives. Root passes such permissions, so
/// the thread gives up the capability for that meanwhile; where even that does not stop a write, `holds` is
/// false.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

    bool holds() const { return holds_; }

private:
    std::filesystem::path folder_;
    std::filesystem::perms usual_;
    bool holds_ = false;
};

/// The file stands where it is, but no read of it by this thread succeeds while this lives, as a file of
/// another user's does: its rights are taken away but for `left`, and root gives up the capabilities that
/// pass them.
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path file,
                            std::filesystem::perms left = std::filesystem::perms::none);
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    ~UnreadableFile();

private:
    std::filesystem::path file_;
    std::filesystem::perms usual_;
};

}  // namespace omb
