#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform.h"

namespace omb {

/// The mixer. An effect is loaded when it is first played, and music is streamed. Without a sound device, or
/// for a file that is missing, it stays silent. There is one device, so only one of these may live at a time.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(const std::filesystem::path& installed);
    ~SdlAudio() override;

    void setChannelCount(int count) override;
    void play(std::string_view name, int priority) override;
    void playMusic(std::string_view name) override;
    void stopMusic() override;

private:
    struct Mixer;

    std::filesystem::path fileOf(std::string_view name) const;

    std::filesystem::path folder_;
    /// Null without a sound device.
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace omb
