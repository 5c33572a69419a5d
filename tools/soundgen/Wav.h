#pragma once
// Writes mono 16-bit PCM as a canonical 44-byte-header WAV file.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundgen {

bool WriteWav(const std::filesystem::path& path, int sampleRate, const std::vector<int16_t>& pcm);

}  // namespace soundgen
