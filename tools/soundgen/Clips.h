#pragma once
// The game's music and sound effects, each built from code by name.

#include <span>

#include "Synth.h"

namespace soundgen {

constexpr int kSampleRate = 22050;

struct Clip {
    const char* name;  // file stem under content/sounds/, the sound's catalog key
    Synth (*build)();
};

std::span<const Clip> AllClips();

}  // namespace soundgen
