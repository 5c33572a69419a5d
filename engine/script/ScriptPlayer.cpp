/*
 * Plays a text script against the running engine, one step per line, to drive input, check the UI,
 * take screenshots and time frames. The whole script is parsed before the first step runs, so a
 * malformed line stops it with nothing played. Steps then run in order, and those that need time
 * to pass go through Tick, which advances the engine by one fixed frame and times it when asked.
 * The first failing step records its reason with its line number and ends the run.
 */
#include "engine/script/ScriptPlayer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawTrace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

struct Verb {
    const char* name;
    size_t minArgs, maxArgs;
};
// Least and most arguments after the verb, counted as words split at white space; text of several
// words therefore needs a high upper limit. Parse enforces these, so Execute may index up to the
// minimum without checking.
constexpr Verb kVerbs[] = {
    {"wait", 1, 1},
    {"wait-active", 1, 2},
    {"wait-inactive", 1, 2},
    {"tap", 1, 2},
    {"drag", 3, 5},
    {"drag-cells", 4, 5},
    {"shot", 1, 1},
    {"expect-text", 1, 99},
    {"expect-active", 2, 2},
    {"measure", 1, 99},
    {"quit", 0, 0},
    {"type", 1, 99},
    {"draw-every-frame", 0, 0},
};

bool ToDouble(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be a number: "0.5" passes, "0.5s" leaves the "s" unread and fails.
    return ec == std::errc() && p == s.data() + s.size();
}

std::string Trim(std::string s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The rest of a step's line; surrounding double quotes keep outer spaces.
std::string Unquoted(const std::string& s) {
    // The size check keeps a lone quote, which is both first and last character, from counting as
    // a pair.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// A name for a file inside the shots folder: no folders, no dots first.
bool SafeShotName(const std::string& n) {
    if (n.empty() || n[0] == '.') return false;
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

GameObject* FindNode(const std::string& path) {
    return GameObject::Find(path, true);
}

// The canvas above the object, else the last one listed; null only when there is no canvas at all.
Canvas* CanvasOf(GameObject* g) {
    if (g)
        if (Canvas* c = g->GetComponentInParent<Canvas>()) return c;
    auto all = Canvas::All();
    return all.empty() ? nullptr : all.back();
}

}  // namespace

bool ScriptPlayer::Parse(const std::string& script, std::vector<Step>& steps, std::string& error) {
    std::istringstream in(script);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and # comments are skipped, so messages name the line as it
        // stands in the script.
        ++line;
        std::string text = Trim(raw);
        if (text.empty() || text[0] == '#') continue;
        Step s;
        s.line = line;
        std::istringstream words(text);
        words >> s.verb;
        std::string w;
        while (words >> w) s.args.push_back(w);
        // Cut from the line itself rather than joined from the words, so inner spacing survives:
        // `type Name  a  b` gives the rest "a  b". With a single argument the rest is empty.
        size_t afterVerb = text.find_first_of(" \t");
        if (afterVerb != std::string::npos) {
            std::string tail = Trim(text.substr(afterVerb));
            size_t afterFirst = tail.find_first_of(" \t");
            s.rest = afterFirst == std::string::npos ? "" : Trim(tail.substr(afterFirst));
        }
        const Verb* verb = nullptr;
        for (const Verb& v : kVerbs)
            if (s.verb == v.name) verb = &v;
        if (!verb)
            return (error = "line " + std::to_string(line) + ": unknown step \"" + s.verb + "\"",
                    false);
        if (s.args.size() < verb->minArgs || s.args.size() > verb->maxArgs)
            return (error = "line " + std::to_string(line) + ": wrong number of arguments for " +
                            s.verb,
                    false);
        steps.push_back(std::move(s));
    }
    return true;
}

int ScriptPlayer::Run(Engine& engine, const std::string& script) {
    std::vector<Step> steps;
    if (!Parse(script, steps, failure_)) {
        Log::Error("===>script: " + failure_);
        return 1;
    }
    for (const Step& s : steps) {
        if (!Execute(engine, s)) return 1;
        ++stepsRun_;
        // A quit from the script or from the engine itself ends the run as a success; later steps
        // are not played.
        if (quit_ || engine.quitRequested()) break;
    }
    return 0;
}

bool ScriptPlayer::Fail(const Step& step, const std::string& why) {
    failure_ = "script line " + std::to_string(step.line) + ": " + step.verb + ": " + why;
    Log::Error("===>" + failure_);
    return false;
}

// Outside a section, and without draw-every-frame, this is a bare engine step with no forced draw
// and no timing.
void ScriptPlayer::Tick(Engine& engine) {
    if (!measuring_ && !drawEveryFrame_) return engine.Step(options_.frameTime);
    // Called before the clock starts, so time spent waiting in this hook is not measured. Frames
    // are numbered from 0 by the count of times already stored.
    if (measuring_ && options_.measuredFrameStarts)
        options_.measuredFrameStarts(sections_, static_cast<int>(frameMs_.size()));
    auto start = std::chrono::steady_clock::now();
    engine.Step(options_.frameTime);
    if (options_.drawFrame) options_.drawFrame();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Frames outside sections go to one of two lists, split by whether a section has ended yet;
    // frames after the last section also count as between.
    if (!measuring_) return (measuredOnce_ ? betweenMs_ : beforeMs_).push_back(ms);
    // Comes before the push below, so both hooks get the same frame number.
    if (options_.measuredFrameEnds)
        options_.measuredFrameEnds(sections_, static_cast<int>(frameMs_.size()));
    frameMs_.push_back(ms);
    if (DrawTrace* trace = DrawTrace::Active()) trace->FrameTime(ms);
}

void ScriptPlayer::PrintFigures(const std::string& label, const std::vector<double>& ms) const {
    double sum = 0, worst = 0;
    for (double m : ms) sum += m, worst = std::max(worst, m);
    double mean = ms.empty() ? 0 : sum / static_cast<double>(ms.size());
    char line[160];
    std::snprintf(line, sizeof line, "%s: %zu frames drawn, mean %.2f ms, worst %.2f ms",
                  label.c_str(), ms.size(), mean, worst);
    Log::Info(line);
    std::printf("%s\n", line);
    if (!options_.listFrameTimes) return;
    std::printf("%s: frame times", label.c_str());
    for (double m : ms) std::printf(" %.3f", m);
    std::printf("\n");
}

void ScriptPlayer::Frames(Engine& engine, double seconds) {
    // At least one frame, so "wait 0" still ticks once; 0.5 s at a frame time of 0.02 s gives 25.
    long n = std::max(1L, std::lround(seconds / options_.frameTime));
    for (long i = 0; i < n && !engine.quitRequested(); ++i) Tick(engine);
}

bool ScriptPlayer::CanvasPoint(const std::string& xs, const std::string& ys, Vec2& screen) {
    double x = 0, y = 0;
    if (!ToDouble(xs, x) || !ToDouble(ys, y)) return false;
    Canvas* c = CanvasOf(nullptr);
    if (!c) return false;
    c->Refresh();
    screen = c->CanvasToScreen({static_cast<float>(x), static_cast<float>(y)});
    return true;
}

// On failure the reason is already recorded through Fail, so a caller need only return false.
bool ScriptPlayer::NodePoint(const Step& step, const std::string& path, Vec2& screen) {
    GameObject* g = FindNode(path);
    if (!g) return Fail(step, "no node " + path);
    if (!g->activeInHierarchy()) return Fail(step, "node is not active: " + path);
    auto* rt = dynamic_cast<RectTransform*>(g->transform());
    if (!rt) return Fail(step, "not a UI node: " + path);
    if (Canvas* c = CanvasOf(g)) c->Refresh();
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    // The midpoint of two opposite corners is the centre: (10, 20) and (50, 40) give (30, 30).
    screen = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    return true;
}

void ScriptPlayer::Drag(Engine& engine, Vec2 from, Vec2 to, double seconds) {
    Input::QueuePointerDown(from);
    Tick(engine);
    // At least two moves, the last exactly at the target since i / n reaches 1. Each event gets
    // its own frame, so 0.3 s at 0.02 s takes 15 moves and 17 ticks with the press and release.
    long n = std::max(2L, std::lround(seconds / options_.frameTime));
    for (long i = 1; i <= n; ++i) {
        Input::QueuePointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / n));
        Tick(engine);
    }
    Input::QueuePointerUp(to);
    Tick(engine);
}

bool ScriptPlayer::Execute(Engine& engine, const Step& s) {
    const auto& a = s.args;
    // A missing argument takes the default and succeeds; one that is present but not a number
    // fails.
    auto number = [&](size_t i, double def, double& out) {
        if (i >= a.size()) return (out = def, true);
        return ToDouble(a[i], out);
    };
    if (s.verb == "wait") {
        double t = 0;
        if (!number(0, 0, t) || t < 0) return Fail(s, "not a time: " + a[0]);
        Frames(engine, t);
        return true;
    }
    if (s.verb == "wait-active" || s.verb == "wait-inactive") {
        bool want = s.verb == "wait-active";
        double timeout = 0;
        if (!number(1, options_.defaultWaitTimeout, timeout)) return Fail(s, "not a time: " + a[1]);
        // Replies from outside arrive in real time: never let game time run
        // ahead of the wall clock while waiting for them.
        auto start = std::chrono::steady_clock::now();
        double waited = 0;
        for (;;) {
            GameObject* g = FindNode(a[0]);
            // A node that does not exist counts as inactive, so wait-inactive is met by it at
            // once.
            bool active = g && g->activeInHierarchy();
            if (active == want) return true;
            // The timeout is in game time and is tested after the node, so a timeout of 0 still
            // looks once.
            if (waited >= timeout)
                return Fail(s, "timed out after " + std::to_string(timeout) + " s: " + a[0]);
            Tick(engine);
            waited += options_.frameTime;
            // Game time minus real time: after 1.0 s of game time in 0.4 s of real time, Idle gets
            // 0.6. It is negative when frames run slower than real time.
            auto ahead =
                std::chrono::duration<double>(waited) - (std::chrono::steady_clock::now() - start);
            engine.Idle(std::chrono::duration<double>(ahead).count());
            if (engine.quitRequested()) return Fail(s, "the game quit");
        }
    }
    if (s.verb == "tap") {
        Vec2 p;
        // Two arguments are a canvas point, one is a node path.
        if (a.size() == 2) {
            if (!CanvasPoint(a[0], a[1], p)) return Fail(s, "not a point");
        } else if (!NodePoint(s, a[0], p)) {
            return false;
        }
        // Press and release fall in separate frames.
        Input::QueuePointerDown(p);
        Tick(engine);
        Input::QueuePointerUp(p);
        Tick(engine);
        return true;
    }
    if (s.verb == "drag") {
        Vec2 from, to;
        double t = 0;
        double x = 0, y = 0;
        // A numeric first argument selects the form with two canvas points; anything else is read
        // as a node path. The table allows three arguments for the path form, hence the size check
        // before a[3] is read.
        if (ToDouble(a[0], x)) {
            if (a.size() < 4 || !CanvasPoint(a[0], a[1], from) || !CanvasPoint(a[2], a[3], to) ||
                !number(4, 0.3, t))
                return Fail(s, "expected X1 Y1 X2 Y2 [SECONDS]");
        } else {
            // Too many arguments skip NodePoint and leave no reason recorded, so one is given
            // here; otherwise NodePoint's own message is kept.
            if (a.size() > 4 || !NodePoint(s, a[0], from))
                return failure_.empty() ? Fail(s, "bad node") : false;
            if (!ToDouble(a[1], x) || !ToDouble(a[2], y) || !number(3, 0.3, t))
                return Fail(s, "expected PATH DX DY [SECONDS]");
            Canvas* c = CanvasOf(FindNode(a[0]));
            float k = c ? c->scaleFactor() : 1.0f;
            // DX and DY are in canvas units, with y opposite to the screen's. At scale 2, a drag
            // of 10 5 from (100, 100) ends at (120, 90).
            to = from + Vec2{static_cast<float>(x) * k, -static_cast<float>(y) * k};
        }
        Drag(engine, from, to, t);
        return true;
    }
    if (s.verb == "drag-cells") {
        double c[4], t = 0;
        for (int i = 0; i < 4; ++i)
            if (!ToDouble(a[i], c[i])) return Fail(s, "not a cell: " + a[i]);
        if (!number(4, 0.3, t)) return Fail(s, "not a time");
        if (!options_.worldToScreen) return Fail(s, "no main camera");
        // The half steps aim at the middle of a cell on the plane y = 0: cell 2 3 becomes (2.5, 0,
        // 3.5).
        auto from = options_.worldToScreen({float(c[0] + 0.5), 0, float(c[1] + 0.5)});
        auto to = options_.worldToScreen({float(c[2] + 0.5), 0, float(c[3] + 0.5)});
        if (!from || !to) return Fail(s, "cell not on screen");
        Drag(engine, *from, *to, t);
        return true;
    }
    if (s.verb == "shot") {
        if (!SafeShotName(a[0])) return Fail(s, "not a file name: " + a[0]);
        if (!options_.screenshot) return Fail(s, "no display to draw");
        std::error_code ec;
        std::filesystem::create_directories(options_.shotsDir, ec);
        std::string path = (std::filesystem::path(options_.shotsDir) / (a[0] + ".png")).string();
        if (!options_.screenshot(path)) return Fail(s, "could not write " + path);
        return true;
    }
    if (s.verb == "expect-text") {
        GameObject* g = FindNode(a[0]);
        if (!g) return Fail(s, "no node " + a[0]);
        Text* t = g->GetComponent<Text>();
        if (!t) return Fail(s, "no text on " + a[0]);
        // With nothing after the path, or with "", the expected text is empty.
        const std::string want = Unquoted(s.rest);
        if (t->text() != want)
            return Fail(s, "expected \"" + want + "\", got \"" + t->text() + "\"");
        return true;
    }
    if (s.verb == "type") {
        GameObject* g = FindNode(a[0]);
        if (!g) return Fail(s, "no node " + a[0]);
        InputField* field = g->GetComponent<InputField>();
        if (!field) return Fail(s, "no input field on " + a[0]);
        field->SetValue(Unquoted(s.rest));
        return true;
    }
    if (s.verb == "expect-active") {
        if (a[1] != "true" && a[1] != "false") return Fail(s, "expected true or false");
        GameObject* g = FindNode(a[0]);
        bool active = g && g->activeInHierarchy();
        if (active != (a[1] == "true"))
            return Fail(s, a[0] + (active ? " is active" : " is not active"));
        return true;
    }
    if (s.verb == "measure") {
        if (a[0] == "begin") {
            measuring_ = true;
            // Raised at the beginning, so the first section is number 1; clearing the times
            // restarts frame numbers at 0.
            ++sections_;
            frameMs_.clear();
            if (DrawTrace* trace = DrawTrace::Active()) trace->SectionBegin();
            return true;
        }
        if (a[0] != "end" || a.size() < 2) return Fail(s, "measure begin | measure end LABEL");
        measuring_ = false;
        // From here on, unmeasured frames are filed as between sections rather than before the
        // first.
        measuredOnce_ = true;
        if (DrawTrace* trace = DrawTrace::Active()) trace->SectionEnd(s.rest);
        PrintFigures(s.rest, frameMs_);
        return true;
    }
    if (s.verb == "draw-every-frame") {
        // Stays on for the rest of the run, as no step turns it off.
        drawEveryFrame_ = true;
        return true;
    }
    if (s.verb == "quit") {
        // These totals are printed by the quit step alone; a script that merely runs out of lines
        // does not print them.
        if (drawEveryFrame_) {
            PrintFigures("before the first section", beforeMs_);
            PrintFigures("between sections", betweenMs_);
        }
        quit_ = true;
        engine.Quit();
        return true;
    }
    return Fail(s, "unknown step");
}

}  // namespace eng
