#include "platform/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/sdl.h"

namespace omb {
namespace {

namespace fs = std::filesystem;

using SdlText = Owned<char, SDL_free>;

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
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

bool replaceFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) return false;
    // The new name outlasts a power cut only once its folder is synced too.
    if (const int folder = ::open(to.parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace

DiskFiles::DiskFiles(fs::path working, fs::path installed)
    : working_(std::move(working)), installed_(std::move(installed)) {}

std::optional<std::string> DiskFiles::read(std::string_view name) {
    if (!isContainedName(name)) return std::nullopt;
    return readFile((isFile(working_ / name) ? working_ : installed_) / name);
}

bool DiskFiles::exists(std::string_view name) {
    return isContainedName(name) && (isFile(working_ / name) || isFile(installed_ / name));
}

bool DiskFiles::isInstalled(std::string_view name) {
    return isContainedName(name) && isFile(installed_ / name);
}

bool DiskFiles::isWritten(std::string_view name) {
    return isContainedName(name) && isFile(working_ / name);
}

bool DiskFiles::write(std::string_view name, std::string_view content) {
    const fs::path target = working_ / name;
    if (!isContainedName(name) || !makeFolderFor(target)) return false;

    std::string temporary = target.parent_path() / ".writing-XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool written = writeAndSync(descriptor, content);
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && replaceFile(temporary, target)) return true;
    ::unlink(temporary.c_str());
    return false;
}

bool DiskFiles::rename(std::string_view from, std::string_view to) {
    return isContainedName(from) && isContainedName(to) && isFile(working_ / from) &&
           makeFolderFor(working_ / to) && replaceFile(working_ / from, working_ / to);
}

void DiskFiles::remove(std::string_view name) {
    if (isContainedName(name)) ::unlink((working_ / name).c_str());
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file{path, std::ios::binary};
    if (!file.read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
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
