// levelcheck FILE|FOLDER...: checks level files as the game loads them and
// proves each winnable by searching over the board model's rules.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "levelcheck/CheckRun.h"
#include "levelcheck/ProofFigures.h"
#include "levelcheck/ReplayScript.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: levelcheck [--quiet] [--jobs N] [--max-nodes N] [--think SECONDS] "
                 "FILE|FOLDER...\n"
                 "  Checks each level file with the game's loader, searches for a win over the\n"
                 "  board rules with the countdown running, and prints the solution as moves\n"
                 "  (board cells of the touched box's anchor) or why there is none.\n"
                 "  --quiet      print only failures and the summary\n"
                 "  --jobs N     levels checked side by side (default: processors, at most 8)\n"
                 "  --max-nodes  boards searched per level before giving up (default 4000)\n"
                 "  --think      seconds a player pauses before each move (default 1)\n"
                 "  --scripts D  also write each solution as D/<level>.script for the game's\n"
                 "               script player (lumoro --headless --level FILE --script ...)\n"
                 "  --slowest N  end with the N slowest proofs\n"
                 "  --bands N    end with the difficulty per band of N levels (board, boxes,\n"
                 "               colours, elements, moves, countdown left over)\n");
    // Exit code 2 tells a bad command line from failed levels, which give 1.
    return 2;
}

// Parses the argument after option i and moves i onto it, so the loop in main doesn't take the
// value for a file. It fails when nothing follows, when text is left after the number, or when the
// number is negative. In main a failure falls through the other options to the dash test and ends
// in the usage text.
bool NumberArg(int& i, int argc, char** argv, double& out) {
    if (i + 1 >= argc) return false;
    char* end = nullptr;
    out = std::strtod(argv[++i], &end);
    return end && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool quiet = false;
    // hardware_concurrency may return 0 when the count is unknown, so it is raised to 1 before
    // use.
    int jobs = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    SolverLimits limits;
    std::string scripts;
    int slowest = 0, band = 0;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Counts are parsed as doubles and cut to whole numbers: "--jobs 2.7" runs 2. The v >= 1
        // tests keep a value such as 0.5 from turning into 0.
        double v = 0;
        if (a == "--quiet") {
            quiet = true;
        } else if (a == "--jobs" && NumberArg(i, argc, argv, v) && v >= 1) {
            jobs = static_cast<int>(v);
        } else if (a == "--max-nodes" && NumberArg(i, argc, argv, v) && v >= 1) {
            limits.maxNodes = static_cast<int>(v);
        } else if (a == "--think" && NumberArg(i, argc, argv, v)) {
            limits.thinkSeconds = static_cast<float>(v);
        } else if (a == "--slowest" && NumberArg(i, argc, argv, v) && v >= 1) {
            slowest = static_cast<int>(v);
        } else if (a == "--bands" && NumberArg(i, argc, argv, v) && v >= 1) {
            band = static_cast<int>(v);
        } else if (a == "--scripts" && i + 1 < argc) {
            scripts = argv[++i];
        } else if (a == "--help" || a == "-h" || (a.size() > 1 && a[0] == '-')) {
            // Unknown options end here too, so a mistyped one isn't taken for a file name; a lone
            // "-" is still passed on as a path.
            return Usage();
        } else {
            args.push_back(a);
        }
    }
    std::vector<std::string> files = ExpandLevelFiles(args);
    if (files.empty()) return Usage();
    // Done before the checks start, because ofstream does not create missing folders.
    if (!scripts.empty()) std::filesystem::create_directories(scripts);

    const auto start = std::chrono::steady_clock::now();
    int failed = 0;
    ProofFigures figures;
    // The callback changes the failure count and the figures without a lock, so calls to it must
    // not overlap. It runs through the stages in order: load failure, search failure, script,
    // printed solution.
    CheckFiles(files, limits, jobs, [&](const FileCheck& c) {
        // Failed checks may be passed as well, since Add skips them.
        figures.Add(c);
        if (!c.loaded) {
            ++failed;
            std::printf("%s: FAIL: %s\n", c.file.c_str(), c.loadError.c_str());
            return;
        }
        const SolveResult& r = c.result;
        if (!r.Solved()) {
            ++failed;
            std::printf("%s: FAIL: %s: %s\n", c.file.c_str(), OutcomeName(r.outcome),
                        r.why.c_str());
            return;
        }
        // Comes before the quiet test, so --quiet still writes the scripts.
        if (!scripts.empty()) {
            auto path = std::filesystem::path(scripts) /
                        (std::filesystem::path(c.file).stem().string() + ".script");
            // The script gets the same think time as the search limits, so its pauses match the
            // proof's.
            std::ofstream(path) << ReplayScript(r.moves, limits.thinkSeconds);
        }
        // Failures have been printed by now; quiet hides only the solved levels.
        if (quiet) return;
        std::printf(
            "%s: solved in %d moves (%zu drags, %d only make room), %d boards searched, "
            "%.1f s of %d s used\n",
            c.file.c_str(), r.steps, r.moves.size(), r.rearranges, r.nodes, r.playSeconds,
            r.levelSeconds);
        for (size_t k = 0; k < r.moves.size(); ++k)
            std::printf("  %zu. %s\n", k + 1, DescribeMove(r.moves[k]).c_str());
    });
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The proven count is what remains after the failures: 12 files with 2 failed give 10. It
    // relies on the callback having run once per file. The lower bound on the seconds keeps the
    // rate from dividing by zero.
    std::printf("%zu levels, %zu proven, %d failed in %.2f s on %d threads: %.1f levels/s\n",
                files.size(), files.size() - static_cast<size_t>(failed), failed, seconds, jobs,
                static_cast<double>(files.size()) / std::max(seconds, 1e-6));
    // Zero means the option was not given; both tables follow the summary line, even under
    // --quiet.
    if (slowest > 0) figures.PrintSlowest(stdout, static_cast<size_t>(slowest));
    if (band > 0) figures.PrintBands(stdout, band);
    return failed ? 1 : 0;
}
