#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/sdl.h"

namespace omb {
namespace {

namespace fs = std::filesystem;

using SdlText = Owned<char, SDL_free>;

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// Whether a change to the name stays in the working directory: no folder on its way is a link. The name
/// itself may be one, since a change replaces, moves or removes a link and never follows it.
bool isSafeToChange(const fs::path& working, std::string_view name) {
    if (!isContainedName(name)) return false;
    fs::path folder = working;
    for (const fs::path& part : fs::path{name}.parent_path()) {
        folder /= part;
        std::error_code error;
        const fs::file_type type = fs::symlink_status(folder, error).type();
        if (type == fs::file_type::not_found) return true;
        if (error || type == fs::file_type::symlink) return false;
    }
    return true;
}

bool makeFolderFor(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    return !error;
}

bool writeAndSync(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(descriptor) == 0;
}

/// A new name outlasts a power cut only once its folder is synced too.
void syncFolderOf(const fs::path& path) {
    if (const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

bool replaceFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) return false;
    syncFolderOf(to);
    return true;
}

bool moveToFreeName(const fs::path& from, const fs::path& to) {
    bool moved = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
    // Some file systems rename only over what is there; a second link, though, takes only a free name.
    if (!moved && (errno == EINVAL || errno == ENOSYS) && ::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        moved = true;
    }
    if (moved) syncFolderOf(to);
    return moved;
}

FileReading faultOf(int error) {
    return {.found = FileReading::Found::fault, .fault = std::strerror(error)};
}

FileReading readAtMost(int descriptor, std::size_t most) {
    constexpr std::size_t chunk = 64 << 10;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return faultOf(errno);
    if (!S_ISREG(status.st_mode)) return {};
    if (std::cmp_greater(status.st_size, most)) return {.found = FileReading::Found::tooLarge};
    // The size is only where to begin: a file may grow while it is read, and some claim none.
    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    std::string buffer(chunk, '\0');
    while (content.size() <= most) {
        const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
        if (got == 0) return {.found = FileReading::Found::content, .content = std::move(content)};
        if (got < 0 && errno != EINTR) return faultOf(errno);
        if (got > 0) content.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return {.found = FileReading::Found::tooLarge};
}

}  // namespace

DiskFiles::DiskFiles(fs::path working, fs::path installed)
    : working_(std::move(working)), installed_(std::move(installed)) {}

std::optional<std::string> DiskFiles::read(std::string_view name, std::size_t most) {
    if (!isContainedName(name)) return std::nullopt;
    const fs::path written = holderOf(name);
    if (isFile(written)) {
        // One too large to be the game's is no copy of the installed file, and does not hide it.
        FileReading working = examineFile(written, most);
        if (working.found == FileReading::Found::content) return std::move(working.content);
        if (working.found != FileReading::Found::tooLarge) return std::nullopt;
    }
    return readFile(installed_ / name, most);
}

std::optional<std::string> DiskFiles::readWritten(std::string_view name, std::size_t most) {
    return isContainedName(name) ? readFile(holderOf(name), most) : std::nullopt;
}

bool DiskFiles::exists(std::string_view name) {
    return isWritten(name) || isInstalled(name);
}

bool DiskFiles::isInstalled(std::string_view name) {
    return isContainedName(name) && isFile(installed_ / name);
}

bool DiskFiles::isWritten(std::string_view name) {
    return isContainedName(name) && isFile(holderOf(name));
}

bool DiskFiles::write(std::string_view name, std::string_view content) {
    const fs::path target = working_ / name;
    if (!isSafeToChange(working_, name) || !makeFolderFor(target)) return false;

    std::string temporary =
        (target.parent_path() / temporaryPrefix).string() + std::string(temporaryLetters, 'X');
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool written = writeAndSync(descriptor, content);
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && replaceFile(temporary, target)) return true;
    ::unlink(temporary.c_str());
    return false;
}

bool DiskFiles::rename(std::string_view from, std::string_view to) {
    return prepareMove(from, to) && moveToFreeName(working_ / from, working_ / to);
}

bool DiskFiles::replace(std::string_view from, std::string_view to) {
    return prepareMove(from, to) && replaceFile(working_ / from, working_ / to);
}

bool DiskFiles::isChangeable(std::string_view name) {
    return name.find('\n') == std::string_view::npos && !isOwnName(name) && isSafeToChange(working_, name) &&
           (changeable_.empty() || std::ranges::count(changeable_, name) > 0);
}

bool DiskFiles::prepareMove(std::string_view from, std::string_view to) {
    return isSafeToChange(working_, from) && isSafeToChange(working_, to) && isFile(working_ / from) &&
           makeFolderFor(working_ / to);
}

void DiskFiles::remove(std::string_view name) {
    if (isSafeToChange(working_, name)) ::unlink((working_ / name).c_str());
}

std::optional<std::string> readFile(const fs::path& path, std::size_t most) {
    FileReading reading = examineFile(path, most);
    if (reading.found != FileReading::Found::content) return std::nullopt;
    return std::move(reading.content);
}

FileReading examineFile(const fs::path& path, std::size_t most) {
    // A pipe does not hold the game up: it is no regular file, and is not read.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // A link that leads nowhere, or to a socket, leads to no file.
    const bool isNoFile = errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENXIO;
    if (descriptor < 0) return isNoFile ? FileReading{} : faultOf(errno);
    FileReading reading = readAtMost(descriptor, most);
    ::close(descriptor);
    return reading;
}

fs::path installedDirectory() {
    const SdlText base{SDL_GetBasePath()};
    const fs::path programFolder = base ? base.get() : ".";
    std::error_code ignored;
    if (fs::is_directory(programFolder / "assets", ignored)) return programFolder / "assets";
    return (programFolder / "../share/ombrevale").lexically_normal();
}

fs::path userDataDirectory() {
    const SdlText path{SDL_GetPrefPath("", "ombrevale")};
    if (!path) throwSdlError("there is no folder for the saves (name one with --data)");
    return path.get();
}

}  // namespace omb
