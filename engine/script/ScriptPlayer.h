#pragma once
// Plays a text script against the running game, one step a line, stepping
// the loop at a fixed frame time as fast as it can (see README "Scripts").
//
//   wait 1.5                     game seconds
//   wait-active PATH [SECONDS]   until the node is active (10 s at most)
//   wait-inactive PATH [SECONDS] until it is not (or is gone)
//   tap X Y | tap PATH           canvas units from the top left, or a node's centre
//   drag X1 Y1 X2 Y2 [SECONDS]   press, move, release (0.3 s by default)
//   drag PATH DX DY [SECONDS]    from a node's centre by an offset (canvas units, y down)
//   drag-cells X1 Y1 X2 Y2 [SECONDS]  between two board cells, through the main camera
//   shot NAME                    draws a frame and writes SHOTS/NAME.png
//   expect-text PATH TEXT        the node's Text reads TEXT (the rest of the line)
//   expect-active PATH true|false
//   measure begin                draw every frame from here and time it
//   measure end LABEL            print LABEL's frame count and mean and worst frame time
//   draw-every-frame             from here draw and time every frame, as a game on a screen
//                                does; quit then also prints the frames outside sections
//   quit
// Blank lines and lines starting with '#' are skipped. A failed step stops
// the script; Run then returns 1 and failure() names the line.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Engine;
class GameObject;

class ScriptPlayer {
  public:
    struct Options {
        std::string shotsDir = ".";
        double frameTime = 1.0 / 60.0;
        double defaultWaitTimeout = 10;
        // Draws the current frame and saves it as a PNG at the path.
        std::function<bool(const std::string& path)> screenshot;
        // World point to screen pixels (y up) through the main camera.
        std::function<std::optional<Vec2>(const Vec3& world)> worldToScreen;
        // Draws the current frame (for measured frames).
        std::function<void()> drawFrame;
        // Each section's figures are followed by the time of every frame in it.
        bool listFrameTimes = false;
        // Called before each measured frame's clock starts and after it
        // stops: the section (counted from 1) and the frame's number in it.
        std::function<void(int section, int frame)> measuredFrameStarts, measuredFrameEnds;
    };
    struct Step {
        int line = 0;
        std::string verb;
        std::vector<std::string> args;
        std::string rest;  // everything after the verb's first argument
    };

    // False (with the line in `error`) when a line is not a known step.
    static bool Parse(const std::string& script, std::vector<Step>& steps, std::string& error);

    explicit ScriptPlayer(Options options) : options_(std::move(options)) {}
    // 0 when every step passed (or the script quit), 1 otherwise.
    int Run(Engine& engine, const std::string& script);
    const std::string& failure() const { return failure_; }
    int stepsRun() const { return stepsRun_; }

  private:
    bool Execute(Engine& engine, const Step& step);
    bool Fail(const Step& step, const std::string& why);
    void Frames(Engine& engine, double seconds);
    bool NodePoint(const Step& step, const std::string& path, Vec2& screen);
    bool CanvasPoint(const std::string& x, const std::string& y, Vec2& screen);
    void Drag(Engine& engine, Vec2 from, Vec2 to, double seconds);
    // One frame; while measuring (or drawing every frame) it is also drawn and timed.
    void Tick(Engine& engine);
    void PrintFigures(const std::string& label, const std::vector<double>& ms) const;

    Options options_;
    std::string failure_;
    int stepsRun_ = 0;
    bool quit_ = false;
    bool measuring_ = false;
    bool drawEveryFrame_ = false;
    bool measuredOnce_ = false;
    int sections_ = 0;  // measure begins so far
    std::vector<double> frameMs_;
    // Frames drawn outside sections: before the first one, and after it.
    std::vector<double> beforeMs_, betweenMs_;
};

}  // namespace eng
