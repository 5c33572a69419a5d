// soundgen OUTDIR [NAME...]: writes the game's clips as WAV files into OUTDIR
// (all of them, or only the named ones).

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "Clips.h"
#include "Wav.h"

// Builds and writes one clip at a time, so a failed write ends the run with 1 but leaves earlier
// files in place.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [NAME...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    // Creates missing parents too and accepts an existing directory; other failures throw.
    std::filesystem::create_directories(outDir);
    // With only OUTDIR given, argc is 2 and the range is empty, which selects every clip below.
    const std::set<std::string> only(argv + 2, argv + argc);
    int written = 0;
    for (const soundgen::Clip& clip : soundgen::AllClips()) {
        // Names must match exactly, without the ".wav" added below.
        if (!only.empty() && !only.contains(clip.name)) continue;
        const soundgen::Synth synth = clip.build();
        const auto path = outDir / (std::string(clip.name) + ".wav");
        if (!soundgen::WriteWav(path, synth.sampleRate(), synth.Pcm16())) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%-18s %.2f s\n", clip.name, synth.seconds());
        ++written;
    }
    // Counts files, not requested names, so one match is enough to succeed.
    if (written == 0) {
        std::fprintf(stderr, "soundgen: no clip matched\n");
        return 1;
    }
    return 0;
}
