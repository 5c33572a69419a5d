// levelgen: makes the shipped levels. Each level is drawn for its place on
// the difficulty curve (the first ones by hand), proven winnable with time to
// spare, written as content/maingame/levels/lv_N.json, and its measured
// difficulty goes into the level table.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "levelgen/HandLevels.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/LevelTable.h"
#include "levelgen/LevelWriter.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: levelgen [--from N] [--to M] [--out FOLDER] [--table FILE] [--jobs N]\n"
                 "  Makes levels N..M (default 1..1290) into FOLDER/lv_<n>.json (default\n"
                 "  content/maingame/levels) and writes their difficulty into the level table\n"
                 "  (default content/maingame/cfgs/level_data.json; --table none skips it).\n");
    return 2;
}

bool IntArg(int& i, int argc, char** argv, int& out) {
    if (i + 1 >= argc) return false;
    char* end = nullptr;
    long v = std::strtol(argv[++i], &end, 10);
    // A leftover character rejects "12x", and an empty string parses as 0 and fails the lower
    // bound. A number too big for long comes back as the type's limit, so the range test catches
    // that too.
    if (!end || *end || v < 1 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

std::string Summary(int level, const GeneratedLevel& g) {
    int boxes = 0;
    // Gray boxes are left out of the count; the comparison adds 0 or 1.
    for (const LevelBoxConfig& b : g.config.boxes) boxes += b.color != GameColor::GRAY;
    char line[256];
    std::snprintf(line, sizeof line,
                  "lv_%d: %dx%d, %d boxes, %zu doors, %d moves (%zu drags, %d make room), "
                  "score %.1f %s, %d s (proof used %.0f s), try %d",
                  level, g.config.width - 2, g.config.height - 2, boxes, g.config.exits.size(),
                  g.proof.steps, g.proof.moves.size(), g.proof.rearranges, g.score,
                  DifficultyText(g.difficulty), g.config.time, g.proof.playSeconds, g.attempts);
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    int from = 1, to = 1290;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1. The cap
    // of 8 applies only to this default; --jobs can go above it.
    int jobs = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    std::string out = "content/maingame/levels";
    std::string table = "content/maingame/cfgs/level_data.json";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // When IntArg fails, the condition is false and no later option matches, so a bad or
        // absent number ends in Usage.
        if (a == "--from" && IntArg(i, argc, argv, from)) continue;
        if (a == "--to" && IntArg(i, argc, argv, to)) continue;
        if (a == "--jobs" && IntArg(i, argc, argv, jobs)) continue;
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
            continue;
        }
        if (a == "--table" && i + 1 < argc) {
            table = argv[++i];
            continue;
        }
        return Usage();
    }
    if (from > to) return Usage();
    std::filesystem::create_directories(out);

    const ElementSchedule& schedule = ElementSchedule::Current();
    for (const ElementInfo& e : schedule.All())
        std::printf("%-24s from level %4d: %s\n", e.name, e.firstLevel,
                    schedule.Supported(e.element) ? "in this build" : "not built yet");
    LevelGenerator generator(schedule);

    std::map<int, Difficulty> difficulty;
    std::vector<int> failed;
    std::mutex mutex;
    // Workers draw level numbers from this counter, so no two get the same one and a slow level
    // holds up only its own thread. Each worker stops at the first number above `to`.
    std::atomic<int> next{from};
    auto work = [&] {
        for (int level = next++; level <= to; level = next++) {
            std::optional<GeneratedLevel> made;
            // A hand-made level has to pass Prove as well and can fail there. Its attempt count is
            // set to 0, so the summary shows "try 0".
            if (std::optional<LevelSketch> hand = HandLevel(level, schedule)) {
                made = generator.Prove(level, BuildSketch(*hand));
                if (made) made->attempts = 0;
            } else {
                made = generator.Generate(level);
            }
            // Prove and Generate have run by now without the lock, on one generator shared by the
            // threads, so they must stay callable in parallel. From here the lock guards both
            // result containers and keeps the printed lines whole.
            std::lock_guard lock(mutex);
            if (!made) {
                failed.push_back(level);
                std::printf("lv_%d: FAILED: no board passed\n", level);
                continue;
            }
            WriteLevelFile(made->config, out + "/lv_" + std::to_string(level) + ".json");
            difficulty[level] = made->difficulty;
            std::printf("%s\n", Summary(level, *made).c_str());
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) threads.emplace_back(work);
    // The joins must come before the code below, which reads the results without the lock.
    for (std::thread& t : threads) t.join();

    // Only levels that were made are in the map; failed ones are not passed on.
    if (table != "none") UpdateLevelTable(table, difficulty);
    std::printf("%zu levels made, %zu failed\n", difficulty.size(), failed.size());
    // Exit code 1 means at least one level failed, while bad arguments give 2.
    return failed.empty() ? 0 : 1;
}
