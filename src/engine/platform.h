#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/completion.h"
#include "engine/file_bounds.h"
#include "engine/geometry.h"
#include "engine/interface.h"
#include "engine/services.h"
#include "engine/sprite.h"

namespace omb {

/// A file's new content, as one of several that change together.
struct FileChange {
    std::string name;
    std::string content;
};

/// What stands in the working directory under a name, as a read found it.
struct FileReading {
    enum class Found {
        /// No file, or something that is no file, such as a folder.
        nothing,
        content,
        /// More than the read may take.
        tooLarge,
        /// A file that the system refused or failed to read: no right to it, a fault of the disk, no memory
        /// or
        /// descriptors left. Nothing is known of what it holds.
        fault,
    };

    Found found = Found::nothing;
    std::string content;
    /// For a fault: the name in the working directory that could not be read, and the system's words.
    std::string unreadable;
    std::string fault;
};

/// What became of a change of several files.
struct ChangeOutcome {
    /// Whether the change went in. From then on every read sees it, and neither a kill nor a failure undoes
    /// it.
    bool decided = false;
    /// Files of a decided change, this one or an earlier one, that could not be put in place yet. Reads see
    /// them as the change left them, and no other change goes in until they are in place.
    std::vector<std::string> waiting;
    /// Records that no change could ever finish, which the game never writes, kept under these names.
    std::vector<std::string> setAside;
};

/// Files by name, with "/" between folders. A name that would lead out of the working directory names no
/// file: it is not found and cannot be written.
class Files : public Interface {
public:
    /// Looks in the working directory, then among the installed files. A file of more than `most` bytes
    /// reads as none: `FileBound` gives the bound of each kind. One such in the working directory hides no
    /// installed file of its name, which is read in its place.
    virtual std::optional<std::string> read(std::string_view name, std::size_t most) = 0;
    /// The working directory's copy alone, as `read` finds it there; never an installed file.
    virtual std::optional<std::string> readWritten(std::string_view name, std::size_t most) = 0;
    /// Reads the working directory's copy as `readWritten` does, and says why there is none.
    virtual FileReading examine(std::string_view name, std::size_t most) = 0;
    virtual bool exists(std::string_view name) = 0;
    virtual bool isInstalled(std::string_view name) = 0;
    /// Whether the working directory holds it, whatever the installed files hold.
    virtual bool isWritten(std::string_view name) = 0;
    /// Whether the working directory keeps the name for files of its own, which make changes of several
    /// files whole: another file of that name would be taken by a change, or removed as a leftover.
    virtual bool isOwnName(std::string_view name) = 0;

    /// These change only the working directory. A write makes missing folders, and replaces the file whole
    /// or not at all.
    /// None goes through a link: a name with one on its way cannot be changed, and one that is a link is
    /// changed as the link, never followed. A rename replaces nothing, and fails when anything at all holds
    /// the new name.
    [[nodiscard]] virtual bool write(std::string_view name, std::string_view content) = 0;
    [[nodiscard]] virtual bool rename(std::string_view from, std::string_view to) = 0;
    virtual void remove(std::string_view name) = 0;
    /// Replaces several files as one, or one alone: a process killed at any instant leaves, once the next
    /// start has called `recover`, every one of them old or every one new. A change that is not decided has
    /// changed nothing.
    [[nodiscard]] virtual ChangeOutcome writeTogether(std::span<const FileChange> changes) = 0;
    /// The only files that a change of several may hold. A record of a change that names any other was never
    /// the game's, and is set aside. Until this is called, any file may be in a change.
    virtual void keepChangesTo(std::vector<std::string> names) = 0;
    /// Finishes a change that a kill or a failure cut short once it was decided, drops one that was not,
    /// and removes the temporary files that killed writes left. Gives the files that still could not be put
    /// in place, and the records that were set aside; `decided` is true. The game calls it as it starts,
    /// before it reads anything of its own.
    virtual ChangeOutcome recover() = 0;
};

/// Whether a name stays inside the folder in which it is looked up.
bool isContainedName(std::string_view name);

/// A damaged file is kept under the first of these names that nothing holds yet: "FILE.damaged",
/// "FILE.damaged2" and so on, up to `mostSetAsideCopies`. Beyond that it is not kept.
inline constexpr int mostSetAsideCopies = 1000;
std::string setAsideName(std::string_view file, int copy);

class Clock : public Interface {
public:
    /// Seconds since the start of 1970, UTC.
    virtual double unixTime() = 0;
    /// Seconds by which local time is ahead of UTC at present.
    virtual double localOffset() = 0;
};

/// Plays the installed files "sounds/NAME.wav".
class Audio : public Interface {
public:
    virtual void setChannelCount(int count) = 0;
    /// With every channel busy, the oldest sound of no higher priority gives way.
    virtual void play(std::string_view name, int priority) = 0;
    /// The one looped track; it never gives way to a sound.
    virtual void playMusic(std::string_view name) = 0;
    virtual void stopMusic() = 0;
};

/// Requests never block, and each ends in one completion. An address that is empty, or is not http or
/// https, fails on the next frame. Each request names the most that its answer may hold, as no real server
/// sends more, and a larger answer fails.
class Web : public Interface {
public:
    virtual RequestId get(std::string_view url, std::size_t mostBytes) = 0;
    /// As `get`, except that a larger answer is cut: its first `mostBytes` complete, and say that they were
    /// cut.
    virtual RequestId getBeginning(std::string_view url, std::size_t mostBytes) {
        return get(url, mostBytes);
    }
    /// A post carries the player's data, so it fails unless it goes over https or stays on this machine.
    virtual RequestId post(std::string_view url, std::string_view body, std::size_t mostBytes) = 0;
    /// Ends in a PictureEvent. A picture wider or higher than `largest` fails before it is unpacked.
    virtual RequestId loadPicture(std::string_view url, Size largest) = 0;
    virtual bool isConnected() = 0;
    /// Moves the transfers on. The engine calls it once a frame.
    virtual void poll() = 0;
};

class PictureCodec : public Interface {
public:
    /// Null when the bytes are no picture, or one too large to draw.
    virtual std::shared_ptr<const Image> decode(std::string_view bytes) = 0;
    /// The size that the picture says it has, read without unpacking it; nothing when the bytes are no
    /// picture.
    virtual std::optional<Size> measure(std::string_view bytes) = 0;
    virtual std::string encodePng(const Image& image) = 0;
};

/// The machine and its user.
class Host : public Interface {
public:
    /// "ios", "android", "win8", "windowsPhone", "steam", or the name of some other system.
    virtual std::string system() = 0;
    virtual Size displaySize() = 0;
    /// A value from the settings file as text, or nothing when it is not set.
    virtual std::optional<std::string> setting(std::string_view name) = 0;

    virtual void log(std::string_view line) = 0;
    /// A box for the developer, in which "#" breaks the line. No frame runs until it is closed.
    virtual void showMessage(std::string_view text) = 0;
    /// Ends in a DialogEvent.
    virtual RequestId askText(std::string_view prompt, std::string_view defaultText) = 0;
    virtual void openUrl(std::string_view url) = 0;
};

/// Everything that a game reaches outside itself. The parts outlive the game.
struct Platform {
    Completions& completions;
    Files& files;
    Clock& clock;
    Audio& audio;
    Web& web;
    PictureCodec& codec;
    Host& host;
    VideoAdverts& videoAdverts;
    SystemBanner& banner;
    Identity& identity;
    Facebook& facebook;
    Analytics& analytics;
};

}  // namespace omb
