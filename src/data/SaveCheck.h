#pragma once
// Whether a save text is a readable record of a real player. Every save we
// write names the level and the wallet, holds a level of 1 or more and no
// negative coins; a text that parses but lacks them ("{}", an empty record
// under deep nesting, a repaired nonsense record) would start a blank player
// that must neither outrank the server's copy nor be uploaded over it.
#include <string>

#include "data/GameData.h"

struct SaveReading {
    bool readable = false;
    ::GameData record;  // the parsed record when readable
    std::string why;    // what is wrong when not
};

SaveReading ReadPlayerSave(const std::string& text);
