#include "Wav.h"

#include <fstream>

namespace soundgen {

namespace {
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}
}  // namespace

bool WriteWav(const std::filesystem::path& path, int sampleRate, const std::vector<int16_t>& pcm) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
    out.write("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);              // fmt chunk size
    Put(out, 1, 2);               // PCM
    Put(out, 1, 2);               // mono
    Put(out, sampleRate, 4);      // frames per second
    Put(out, sampleRate * 2, 4);  // bytes per second
    Put(out, 2, 2);               // bytes per frame
    Put(out, 16, 2);              // bits per sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (int16_t s : pcm) Put(out, static_cast<uint16_t>(s), 2);
    return static_cast<bool>(out);
}

}  // namespace soundgen
