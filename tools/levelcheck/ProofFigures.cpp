/*
 * Keeps one row of figures for each level that passed its check and prints two summaries from
 * those rows. Rows come in through Add, which drops failed checks, so the summaries cover the
 * levels added before the print call. Neither print changes or reorders the stored rows, so they
 * can run in either order.
 */
#include "levelcheck/ProofFigures.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

// Reads the run of digits that ends the stem, walking back from its end: "lv_320" stops at index 3
// and gives 320, while "lv_320b" gives 0.
int LevelNumber(const std::string& file) {
    std::string stem = std::filesystem::path(file).stem().string();
    size_t end = stem.size(), begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(stem[begin - 1]))) --begin;
    // At most six digits are accepted, so stoi can neither overflow nor throw.
    if (begin == end || end - begin > 6) return 0;
    return std::stoi(stem.substr(begin, end - begin));
}

void ProofFigures::Add(const FileCheck& c) {
    if (!c.Passed()) return;
    Row r;
    r.file = c.file;
    r.level = LevelNumber(c.file);
    r.board = c.board;
    r.moves = c.result.steps;
    // 45 s used of a 60 s countdown leaves 0.25; a level without a countdown counts as 0 instead
    // of dividing by zero.
    r.spare = c.result.levelSeconds > 0
                  ? 1.0f - c.result.playSeconds / static_cast<float>(c.result.levelSeconds)
                  : 0.0f;
    r.seconds = c.seconds;
    rows_.push_back(r);
}

void ProofFigures::PrintSlowest(std::FILE* out, size_t count) const {
    // Sorting pointers leaves rows_ in its order and copies no strings.
    std::vector<const Row*> order;
    for (const Row& r : rows_) order.push_back(&r);
    std::sort(order.begin(), order.end(),
              [](const Row* a, const Row* b) { return a->seconds > b->seconds; });
    std::fprintf(out, "slowest proofs:\n");
    for (size_t k = 0; k < std::min(count, order.size()); ++k)
        std::fprintf(out, "  %8.1f ms  %s (%d moves, %d boxes)\n", order[k]->seconds * 1000.0,
                     std::filesystem::path(order[k]->file).filename().c_str(), order[k]->moves,
                     order[k]->board.boxes);
}

void ProofFigures::PrintBands(std::FILE* out, int band) const {
    struct Sum {
        int levels = 0;
        double cells = 0, columns = 0, rows = 0, boxes = 0, colours = 0, elements = 0, moves = 0,
               spare = 0;
        float leastSpare = 1;
    };
    std::map<int, Sum> bands;
    for (const Row& r : rows_) {
        // With a band of 10, levels 1 to 10 fall in key 0 and 11 to 20 in key 1. Files without a
        // number count as level 1. The band must not be zero.
        Sum& s = bands[(std::max(r.level, 1) - 1) / band];
        ++s.levels;
        s.columns += r.board.columns;
        s.rows += r.board.rows;
        s.boxes += r.board.boxes;
        s.colours += r.board.colours;
        s.elements += r.board.elements;
        s.moves += r.moves;
        s.spare += r.spare;
        s.leastSpare = std::min(s.leastSpare, r.spare);
    }
    std::fprintf(out,
                 "difficulty per %d levels (means; spare = countdown the proof left over):\n"
                 "  levels        board   boxes colours elements  moves  spare  least\n",
                 band);
    // The map yields bands in ascending order and holds only those with a row, so n is at least 1.
    for (const auto& [k, s] : bands) {
        const double n = s.levels;
        char range[32];
        std::snprintf(range, sizeof range, "%d-%d", k * band + 1, (k + 1) * band);
        std::fprintf(out, "  %-10s %5.1fx%-5.1f %6.1f %7.1f %8.1f %6.1f %5.0f%% %5.0f%%\n", range,
                     s.columns / n, s.rows / n, s.boxes / n, s.colours / n, s.elements / n,
                     s.moves / n, 100.0 * s.spare / n, 100.0 * s.leastSpare);
    }
}
