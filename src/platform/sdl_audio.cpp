#include "platform/sdl_audio.h"

#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "platform/limiter.h"
#include "platform/sdl.h"

namespace omb {
namespace {

// The form of the sound files, so that they are mixed as they are and a loop joins sample for sample.
constexpr int sampleRate = 22050;
constexpr int speakers = 1;
// Mixed in floating point, which the mixer adds without bound, so that the limiter hears a loud pile whole.
constexpr SDL_AudioFormat sampleForm = AUDIO_F32SYS;
constexpr int samplesPerBuffer = 512;

constexpr int forever = -1;
constexpr int everyChannel = -1;

}  // namespace

struct SdlAudio::Mixer {
    /// What a channel last began to play.
    struct Voice {
        int priority = 0;
        std::uint64_t order = 0;
    };

    SdlPart audio{SDL_INIT_AUDIO};
    bool open = audio.started() &&
                Mix_OpenAudioDevice(sampleRate, sampleForm, speakers, samplesPerBuffer, nullptr, 0) == 0;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    Owned<Mix_Music, Mix_FreeMusic> music;
    std::vector<Voice> voices = std::vector<Voice>(MIX_CHANNELS);
    std::uint64_t played = 0;
    Limiter limiter{sampleRate};

    Mixer() {
        if (open) Mix_RegisterEffect(MIX_CHANNEL_POST, limit, nullptr, &limiter);
    }

    ~Mixer() {
        if (!open) return;
        Mix_HaltChannel(everyChannel);
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    /// On the sound thread, after every voice and the music are in.
    static void limit(int /*channel*/, void* samples, int bytes, void* limiter) {
        static_cast<Limiter*>(limiter)->process(
            {static_cast<float*>(samples), static_cast<std::size_t>(bytes) / sizeof(float)});
    }

    std::optional<std::size_t> channelFor(int priority) const {
        std::optional<std::size_t> oldest;
        for (std::size_t channel = 0; channel < voices.size(); ++channel) {
            if (!Mix_Playing(static_cast<int>(channel))) return channel;
            const Voice& voice = voices[channel];
            if (voice.priority <= priority && (!oldest || voice.order < voices[*oldest].order))
                oldest = channel;
        }
        return oldest;
    }
};

SdlAudio::SdlAudio(const std::filesystem::path& installed)
    : folder_(installed / "sounds"), mixer_(std::make_unique<Mixer>()) {
    if (!mixer_->open) mixer_.reset();
}

SdlAudio::~SdlAudio() = default;

void SdlAudio::setChannelCount(int count) {
    if (mixer_) mixer_->voices.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::max(count, 1))));
}

void SdlAudio::play(std::string_view name, int priority) {
    if (!mixer_) return;
    auto effect = mixer_->effects.find(name);
    if (effect == mixer_->effects.end()) {
        effect = mixer_->effects.emplace(name, Mix_LoadWAV(fileOf(name).c_str())).first;
    }
    const auto channel = mixer_->channelFor(priority);
    if (!effect->second || !channel) return;
    mixer_->voices[*channel] = {priority, ++mixer_->played};
    Mix_PlayChannel(static_cast<int>(*channel), effect->second.get(), 0);
}

void SdlAudio::playMusic(std::string_view name) {
    if (!mixer_) return;
    mixer_->music.reset(Mix_LoadMUS(fileOf(name).c_str()));
    if (mixer_->music) Mix_PlayMusic(mixer_->music.get(), forever);
}

void SdlAudio::stopMusic() {
    if (mixer_) mixer_->music.reset();
}

std::filesystem::path SdlAudio::fileOf(std::string_view name) const {
    return folder_ / (std::string{name} + ".wav");
}

}  // namespace omb
