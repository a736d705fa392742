#pragma once

#include <string>
#include <vector>

#include "platform/curl_web.h"
#include "platform/disk_files.h"
#include "platform/folder_lock.h"
#include "platform/options.h"
#include "platform/sdl_codec.h"
#include "platform/stand_ins.h"

namespace omb {

/// Something that has left the game.
struct LogEntry {
    std::string kind;
    std::string text;
};

/// A platform with no window, no sound device and no waiting. Its clock moves only when told to, and whatever
/// would be seen or heard outside the game's picture goes to `journal`. Files and web are the real ones.
class Machine : private Clock, private Audio, private Host {
public:
    explicit Machine(Options machineOptions);

    Platform platform();
    /// Lets go of the data folder and takes it again, as a new run of the program does; only while the
    /// game's files are the disk's. Throws `FolderRefused` while another process holds the folder.
    void holdFolder();

    void passFrame() { ++frames_; }
    void passTime(double seconds) { startTime += seconds; }
    /// Answers the oldest open text dialog, or with nothing cancels it. False when none is open.
    bool answerDialog(const std::optional<std::string>& text);
    /// The program that opened the dialogs has gone.
    void closeDialogs() { dialogs_.clear(); }

    /// The real web client, with the network test under the machine's control.
    struct SwitchedWeb : CurlWeb {
        using CurlWeb::CurlWeb;

        bool connected = true;

        RequestId get(std::string_view url, std::size_t mostBytes) override {
            return CurlWeb::get(reachable(url), mostBytes);
        }
        RequestId post(std::string_view url, std::string_view body, std::size_t mostBytes) override {
            return CurlWeb::post(reachable(url), body, mostBytes);
        }
        RequestId loadPicture(std::string_view url, Size largest) override {
            return CurlWeb::loadPicture(reachable(url), largest);
        }
        bool isConnected() override { return connected; }
        std::string_view reachable(std::string_view url) const { return connected ? url : ""; }
    };

    Options options;
    Size display{960, 640};
    /// The clock before the first frame, in seconds since 1970 UTC, and how far local time is ahead of it.
    double startTime = 0;
    double zoneOffset = 0;
    std::vector<LogEntry> journal;

    Completions completions;
    SdlCodec codec;
    DiskFiles disk;
    SwitchedWeb network{completions, codec};
    StripBanner banner{*this};

    /// A test may put its own behind any of these before the game starts.
    Files* files = &disk;
    Web* web = &network;
    VideoAdverts* videoAdverts = &cards_;
    Facebook* facebook = &noFacebook_;
    /// Null for the one that keeps its id in `files`.
    Identity* identity = nullptr;

private:
    void note(std::string_view kind, std::string_view text) {
        journal.push_back({std::string{kind}, std::string{text}});
    }

    double unixTime() override;
    double localOffset() override { return zoneOffset; }

    void setChannelCount(int /*count*/) override {}
    void play(std::string_view name, int /*priority*/) override { note("sound", name); }
    void playMusic(std::string_view name) override { note("music", name); }
    void stopMusic() override {}

    std::string system() override { return options.system; }
    Size displaySize() override { return display; }
    std::optional<std::string> setting(std::string_view name) override { return options.setting(name); }
    void log(std::string_view line) override { note("debug", line); }
    void showMessage(std::string_view text) override { note("message", text); }
    RequestId askText(std::string_view prompt, std::string_view defaultText) override;
    void openUrl(std::string_view url) override { note("url", url); }

    long frames_ = 0;
    std::deque<RequestId> dialogs_;
    CardAdverts cards_{[this] { note("video", ""); }};
    AbsentFacebook noFacebook_{completions};
    LoggedAnalytics analytics_{[this](std::string_view event) { note("analytics", event); }};
    std::optional<LocalIdentity> localIdentity_;
    std::optional<FolderLock> folder_;
};

}  // namespace omb
