#pragma once
// Checks many level files side by side and reports each in file order.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "levelcheck/BoardSummary.h"
#include "levelcheck/LevelSolver.h"

struct FileCheck {
    std::string file;
    bool loaded = false;  // the loader's checks passed
    SolveResult result;   // when loaded
    std::string loadError;
    BoardSummary board;  // when loaded
    double seconds = 0;  // the proof's own time
    bool Passed() const { return loaded && result.Solved(); }
};

// Level files named on the command line: a folder stands for its *.json
// files, in level order (lv_2 before lv_10).
std::vector<std::string> ExpandLevelFiles(const std::vector<std::string>& args);

// Loads and solves every file on `jobs` threads; `done` is called in file
// order as results become available.
void CheckFiles(const std::vector<std::string>& files, const SolverLimits& limits, int jobs,
                const std::function<void(const FileCheck&)>& done);
