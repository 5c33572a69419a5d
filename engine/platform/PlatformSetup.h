#pragma once
// Brings the platform services up for a run: the settings (shipped file, the
// user's override file, then the given overrides in order), the key-value
// store in the data folder (in memory when its file cannot open) and the HTTP
// client pumped by the engine.
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Engine;

struct PlatformSetup {
    std::string shippedSettings;  // content/settings.json
    // Setting name and value, e.g. from the command line; empty values are skipped.
    std::vector<std::pair<std::string, std::string>> overrides;

    // False when the store fell back to memory (the run goes on without saves).
    bool Start(Engine& engine) const;
};

}  // namespace eng
