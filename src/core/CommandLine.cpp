/*
 * Turns an argument list into a CommandLine in one pass from left to right, with later options
 * overwriting earlier ones. Options that take a value consume the next argument through a small
 * helper, and numeric ones then go through a strict whole-string conversion. The first problem is
 * written to the error field and ends the pass, so a caller has to look at that field before using
 * the rest. The usage text is a fixed string kept next to the parser.
 */
#include "core/CommandLine.h"

#include <charconv>

namespace {
// Accepts a string only when from_chars consumed all of it: "720" passes, while "720px" stops at
// the 'p' and fails. An empty string, a leading space or plus sign, and a number too large for
// long fail as well.
bool ToLong(const std::string& s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

// The list must not contain the program's own name: index 0 is read as an option and would end in
// "unknown argument".
CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances the loop's own index, so the value is not looked at again as an option.
        // Whatever follows is taken, even text starting with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                c.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](long& out) {
            std::string v;
            if (!value(v)) return false;
            if (!ToLong(v, out)) {
                c.error = a + ": not a number: " + v;
                return false;
            }
            return true;
        };
        long n = 0;
        if (a == "--help" || a == "-h") {
            c.showHelp = true;
        } else if (a == "--version") {
            c.showVersion = true;
        } else if (a == "--headless") {
            c.headless = true;
        } else if (a == "--frames") {
            // A failed read has already set the error; the break leaves the for loop, and fields
            // filled so far keep their values.
            if (!number(c.frames)) break;
        } else if (a == "--width") {
            if (!number(n)) break;
            c.width = static_cast<int>(n);
        } else if (a == "--height") {
            if (!number(n)) break;
            c.height = static_cast<int>(n);
        } else if (a == "--level") {
            if (!value(c.levelFile)) break;
        } else if (a == "--log") {
            if (!value(c.logFile)) break;
        } else if (a == "--server") {
            if (!value(c.serverUrl)) break;
        } else if (a == "--services") {
            if (!value(c.servicesUrl)) break;
        } else if (a == "--data") {
            if (!value(c.dataDir)) break;
        } else if (a == "--script") {
            if (!value(c.scriptFile)) break;
        } else if (a == "--shots") {
            if (!value(c.shotsDir)) break;
        } else if (a == "--record-draws") {
            if (!value(c.drawTrace)) break;
        } else if (a == "--frame-times") {
            c.frameTimes = true;
        } else if (a == "--frame-turns") {
            if (!value(c.frameTurns)) break;
        } else if (a == "--dump-ui") {
            c.dumpUI = true;
        } else {
            c.error = "unknown argument: " + a;
            break;
        }
    }
    // Service paths are joined onto the base, so it ends with a slash.
    if (!c.servicesUrl.empty() && c.servicesUrl.back() != '/') c.servicesUrl += '/';
    // Runs only without an earlier error, so the first message survives. It applies to headless
    // runs too: "--width 0" is refused there as well.
    if (c.error.empty() && (c.width <= 0 || c.height <= 0))
        c.error = "window size must be positive";
    return c;
}

std::string CommandLine::Usage() {
    // The defaults 405, 720 and "shots" are typed out here and must follow the struct's
    // initializers.
    return "usage: lumoro [options]\n"
           "  --headless          run without a window (software renderer)\n"
           "  --frames N          with --headless: stop after N frames\n"
           "  --width W           window width in pixels (default 405)\n"
           "  --height H          window height in pixels (default 720)\n"
           "  --log FILE          also write the log to FILE\n"
           "  --server URL        use this game server\n"
           "  --services URL      base address of the stand-in services\n"
           "  --data DIR          keep the save and the account in DIR\n"
           "  --script FILE       play a script (steps, taps, screenshots, checks)\n"
           "  --shots DIR         with --script: where screenshots go (default shots)\n"
           "  --dump-ui           print the UI tree when the run ends\n"
           "  --record-draws FILE trace every draw call, frame by frame, into FILE\n"
           "  --frame-times       with --script: list the time of every measured frame\n"
           "  --frame-turns SOCKET with --script: take turns, measured frame by frame,\n"
           "                      with a replay listening at SOCKET (draw_replay --turns)\n"
           "  --level FILE        start straight in this level file (no boot, login or home)\n"
           "  --version           print the version\n"
           "  --help              print this text\n";
}
