#pragma once
// The lumoro command line.
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    long frames = -1;  // headless: stop after this many frames (-1: run until quit)
    int width = 405;
    int height = 720;
    std::string logFile;
    std::string serverUrl;           // --server: the game server's base address
    std::string servicesUrl;         // --services: base of every stand-in service
    std::string dataDir;             // --data: the user's data folder (save, account)
    std::string scriptFile;          // --script: play this script (headless runs need no --frames)
    std::string shotsDir = "shots";  // --shots: where script screenshots go
    bool dumpUI = false;             // --dump-ui: print the UI tree when the run ends
    std::string levelFile;           // --level: start straight in this level file
    std::string drawTrace;           // --record-draws: trace every draw call into this file
    bool frameTimes = false;         // --frame-times: list every measured frame's time
    std::string frameTurns;          // --frame-turns: take turns with a replay listening here

    bool showHelp = false;
    bool showVersion = false;
    std::string error;  // set when the arguments do not parse

    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
};
