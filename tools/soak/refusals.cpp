/*
 * Makes writes or reads fail for real while an object lives: each constructor notes the present
 * state and takes something away, and the destructor gives it back. FullDisk works through a limit
 * of the whole process, the other two through file permissions and, for root, the capabilities of
 * the calling thread, so they must be destroyed on the thread that made them.
 */
#include "soak/refusals.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace omb {
namespace {

namespace fs = std::filesystem;

/// Puts the capability in this thread's effective set, or takes it out; the thread may still take it back.
void useCapability(unsigned capability, bool use) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> data{};
    if (syscall(SYS_capget, &header, data.data()) != 0) return;
    // The set is split into words of 32 bits: capability 33 would be bit 1 of the second.
    auto& effective = data.at(capability / 32).effective;
    const unsigned bit = 1U << (capability % 32);
    effective = use ? effective | bit : effective & ~bit;
    syscall(SYS_capset, &header, data.data());
}

}  // namespace

FullDisk::FullDisk() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Only the soft limit goes to 0. The hard one stays, since an ordinary process could not raise
    // it again.
    const rlimit none{0, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, signal_);
}

ReadOnlyFolder::ReadOnlyFolder(fs::path folder)
    : folder_(std::move(folder)), usual_(fs::status(folder_).permissions()) {
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    if (geteuid() == 0) useCapability(CAP_DAC_OVERRIDE, false);
    // Settled by trying: a file that can still be made shows that the folder is not held, and is
    // removed.
    const fs::path probe = folder_ / ".probe";
    const int file = ::open(probe.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    holds_ = file < 0;
    if (!holds_) {
        ::close(file);
        ::unlink(probe.c_str());
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (geteuid() == 0) useCapability(CAP_DAC_OVERRIDE, true);
    fs::permissions(folder_, usual_);
}

UnreadableFile::UnreadableFile(fs::path file, fs::perms left)
    : file_(std::move(file)), usual_(fs::symlink_status(file_).permissions()) {
    fs::permissions(file_, left);
    if (geteuid() != 0) return;
    useCapability(CAP_DAC_OVERRIDE, false);
    useCapability(CAP_DAC_READ_SEARCH, false);
}

UnreadableFile::~UnreadableFile() {
    if (geteuid() == 0) {
        useCapability(CAP_DAC_OVERRIDE, true);
        useCapability(CAP_DAC_READ_SEARCH, true);
    }
    fs::permissions(file_, usual_);
}

}  // namespace omb
