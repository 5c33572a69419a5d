#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Enough for the music and a burst of overlapping effects.
constexpr int kChannels = 32;

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// No sound card and no sound server: opening the device would only make the
// sound library print its complaints to stderr, so the run goes silent at
// once. A driver named in SDL_AUDIODRIVER is always tried.
bool NothingToPlayOn() {
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER")) return false;
    if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR"))
        if (Exists(std::string(runtime) + "/pulse/native") ||
            Exists(std::string(runtime) + "/pipewire-0"))
            return false;
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return !cards || !std::getline(cards, first) ||
           first.find("no soundcards") != std::string::npos;
}
}  // namespace

bool AudioDevice::Open() {
    if (tried_) return audible_;
    tried_ = true;
    std::string why;
    if (NothingToPlayOn()) {
        why = "no sound card or sound server";
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else {
        ownsSubsystem_ = true;
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
            why = Mix_GetError();
    }
    if (!why.empty()) {
        Log::Info("===>no audio device (" + why + "): the game goes on silent");
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return audible_ = false;
    }
    Mix_AllocateChannels(kChannels);
    return audible_ = true;
}

void AudioDevice::Close() {
    if (audible_) {
        Mix_HaltChannel(-1);
        AudioClip::ReleaseAll();
        Mix_CloseAudio();
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    audible_ = false;
    tried_ = false;
}

}  // namespace eng
