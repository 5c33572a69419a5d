#pragma once
// Figures over many proven levels: the slowest proofs and the difficulty
// curve, one row per band of levels.
#include <cstdio>
#include <string>
#include <vector>

#include "levelcheck/CheckRun.h"

class ProofFigures {
  public:
    void Add(const FileCheck& check);
    // The `count` slowest proofs, slowest first.
    void PrintSlowest(std::FILE* out, size_t count) const;
    // Per band of `band` levels (by the number in the file name): board size,
    // boxes, colours, elements, solution length and the countdown left over.
    void PrintBands(std::FILE* out, int band) const;

  private:
    struct Row {
        std::string file;
        int level = 0;
        BoardSummary board;
        int moves = 0;
        float spare = 0;  // share of the countdown the proof's replay left
        double seconds = 0;
    };
    std::vector<Row> rows_;
};

// The level number in a file name ("lv_320.json" -> 320), 0 when none.
int LevelNumber(const std::string& file);
