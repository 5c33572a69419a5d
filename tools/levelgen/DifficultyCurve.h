#pragma once
// How hard each level should be, and how hard a finished level is.
//
// The curve rises quickly over the first hundred levels and slowly after,
// with a rhythm inside every ten: a hard level at every fifth from 15 and a
// very hard one at every tenth from 30 (and a hard eighth from 300), each
// followed by an easier breather.
#include <vector>

enum class Difficulty { Normal = 1, Hard = 2, VeryHard = 3 };

struct LevelPlan {
    int level = 1;
    Difficulty target = Difficulty::Normal;
    int columns = 5, rows = 6;  // board cells
    int colours = 2;
    float fill = 0.3f;        // share of the board's cells that boxes cover
    int maxBoxCells = 2;      // largest box shape, in cells
    float timeFactor = 3.0f;  // countdown = estimated player time x this
    float score = 0;          // the measure a level of this plan should reach
    bool lesson = false;      // a tutorial's level: a small board around its element
};

LevelPlan PlanLevel(int level);
Difficulty TargetDifficulty(int level);

// What the solver learned about a level, reduced to the numbers the measure uses.
struct LevelFacts {
    int boxes = 0;        // boxes that must leave
    int moves = 0;        // moves of the found solution
    int rearranges = 0;   // of them, moves that only make room
    int bottlenecks = 0;  // boards on the way where at most one box could leave
    int kinds = 0;        // special box and door kinds on the board
    float tightness = 0;  // estimated player time / countdown
};

// The generator's measure: grows with boxes, forced orders and rearranging.
float MeasureScore(const LevelFacts& facts);
// The class a measured level belongs to at its place on the curve.
Difficulty ClassifyScore(int level, float score);
const char* DifficultyText(Difficulty d);  // the table's "desc"
