#pragma once
// Starting straight in a level file, without boot, login or home: the way
// scenario tests and the level tools enter the game.
#include <string>

// Reads and checks the file, then builds the pointer receiver and starts
// loading the level object; play starts a few frames later, once its
// templates are in. False, with the reason in `error` (file and field), when
// the file is rejected; nothing is built then.
bool StartLevelFromFile(const std::string& path, std::string& error);
