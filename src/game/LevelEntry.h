#pragma once
// Starting straight in a level file, without boot, login or home: the way
// scenario tests and the level tools enter the game.
#include <string>

class DravelinGame;

// Reads and checks the file, then builds the pointer receiver and the level
// object and starts play. Null, with the reason in `error` (file and field),
// when the file is rejected; nothing is built then.
DravelinGame* StartLevelFromFile(const std::string& path, std::string& error);
