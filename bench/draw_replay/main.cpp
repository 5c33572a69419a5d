// draw_replay TRACE...: the frame-time yardstick. Replays each draw trace
// (recorded with `lumoro --record-draws FILE`) with plain SDL on a software
// renderer of the trace's size and prints, per measured section of the run,
// the engine's own frame figures beside the plain replay's and their ratio
// (--tsv: tab-separated, for scripts; --frame-times: with each section, a
// line of every frame's replay time, as `lumoro --frame-times` lists ours).
// A frame the engine timed may hold more than one drawing (a frame drawn
// inside the step and the measured one); their replays are added up.
// --turns SOCKET: listens at SOCKET for the run being timed now (`lumoro
// --frame-turns SOCKET`, the trace's script) and takes turns with it, each
// measured frame replayed just after the run drew it
// (engine/script/FrameTurns.h).
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "drawreplay/DrawReplay.h"
#include "engine/script/FrameTurns.h"

namespace {

struct Tick {
    double engineMs, replayMs;
};

bool tsv = false;  // --tsv: label, frames, ours mean, worst, plain mean, worst
bool frameTimes = false;
std::string turnsAt;  // --turns SOCKET

void PrintSection(const std::string& label, const std::vector<Tick>& ticks) {
    double ours = 0, plain = 0, oursWorst = 0, plainWorst = 0;
    for (const Tick& t : ticks) {
        ours += t.engineMs;
        plain += t.replayMs;
        oursWorst = std::max(oursWorst, t.engineMs);
        plainWorst = std::max(plainWorst, t.replayMs);
    }
    double n = ticks.empty() ? 1 : static_cast<double>(ticks.size());
    if (frameTimes) {
        std::printf("%s: frame times", label.c_str());
        for (const Tick& t : ticks) std::printf(" %.3f", t.replayMs);
        std::printf("\n");
    }
    if (tsv) {
        std::printf("%s\t%zu\t%.2f\t%.2f\t%.2f\t%.2f\n", label.c_str(), ticks.size(), ours / n,
                    oursWorst, plain / n, plainWorst);
        return;
    }
    std::printf(
        "%-22s %4zu frames  ours mean %6.2f worst %6.2f ms  plain SDL mean %6.2f worst "
        "%6.2f ms  ratio %.2f (worst %.2f)\n",
        label.c_str(), ticks.size(), ours / n, oursWorst, plain / n, plainWorst,
        plain > 0 ? ours / plain : 0.0, plainWorst > 0 ? oursWorst / plainWorst : 0.0);
}

// Frames the trace has no engine figure for: only the replay's.
void PrintOutside(const std::string& label, const std::vector<Tick>& ticks) {
    if (ticks.empty()) return;
    if (tsv) return PrintSection(label, ticks);
    double plain = 0, worst = 0;
    for (const Tick& t : ticks) plain += t.replayMs, worst = std::max(worst, t.replayMs);
    std::printf(
        "%-22s %4zu frames  plain SDL mean %6.2f worst %6.2f ms (outside the measured "
        "sections)\n",
        label.c_str(), ticks.size(), plain / static_cast<double>(ticks.size()), worst);
}

bool ReplayFile(const std::string& path) {
    drawreplay::Replay replay;
    std::string error;
    if (!replay.Open(path, error)) {
        std::fprintf(stderr, "draw_replay: %s\n", error.c_str());
        return false;
    }
    std::vector<Tick> ticks;  // of the section being measured
    std::vector<Tick> all;
    // Frames drawn outside the measured sections (the engine times them but
    // leaves them out of the trace's figures): before the first, between.
    std::vector<Tick> before, between;
    bool inSection = false, endedOne = false;
    double pending = 0;  // replayed since the last frame the engine timed
    long frames = 0;
    eng::frameturns::Turns turns;
    if (!turnsAt.empty() && !turns.Listen(turnsAt, std::chrono::seconds(60))) {
        std::fprintf(stderr, "draw_replay: no run came to %s\n", turnsAt.c_str());
        return false;
    }
    int section = 0;
    bool tickStarts = false;  // the next frame starts one the engine timed
    auto waitForRun = [&] {
        if (!inSection || !tickStarts) return;
        turns.ReplayStarts({section, static_cast<int>(ticks.size())});
        tickStarts = false;
    };
    drawreplay::Frame f;
    if (!tsv) std::printf("== %s (%dx%d)\n", path.c_str(), replay.width(), replay.height());
    while (replay.Next(f, waitForRun)) {
        ++frames;
        if (f.timed) {
            ticks.push_back({f.engineMs, pending + f.replayMs});
            all.push_back(ticks.back());
            pending = 0;
            tickStarts = true;
        } else if (inSection) {
            pending += f.replayMs;  // drawn inside a step, timed with the frame after it
        } else {
            (endedOne ? between : before).push_back({0, f.replayMs});
        }
        for (const std::string& label : f.sectionsEnded) {
            PrintSection(label, ticks);
            ticks.clear();
            inSection = false, endedOne = true;
            if (pending > 0) between.push_back({0, pending}), pending = 0;  // a closing shot
        }
        if (f.sectionsBegun > 0) {
            inSection = true;
            section += f.sectionsBegun;
            tickStarts = true;
        }
    }
    if (!replay.error().empty()) {
        std::fprintf(stderr, "draw_replay: %s: %s\n", path.c_str(), replay.error().c_str());
        return false;
    }
    PrintOutside("before the first section", before);
    PrintOutside("between sections", between);
    if (tsv) return true;
    if (!all.empty()) PrintSection("all measured", all);
    double outsideMs = pending;
    for (const Tick& t : before) outsideMs += t.replayMs;
    for (const Tick& t : between) outsideMs += t.replayMs;
    std::printf("%ld frames replayed (%.1f ms outside the measured sections)\n", frames, outsideMs);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    for (; first < argc && argv[first][0] == '-' && argv[first][1] == '-'; ++first) {
        const std::string flag = argv[first];
        if (flag == "--tsv") {
            tsv = true;
        } else if (flag == "--frame-times") {
            frameTimes = true;
        } else if (flag == "--turns" && first + 1 < argc) {
            turnsAt = argv[++first];
        } else {
            break;
        }
    }
    if (argc <= first) {
        std::fputs("usage: draw_replay [--tsv] [--frame-times] [--turns SOCKET] TRACE...\n",
                   stderr);
        return 2;
    }
    bool ok = true;
    for (int i = first; i < argc; ++i) ok = ReplayFile(argv[i]) && ok;
    return ok ? 0 : 1;
}
