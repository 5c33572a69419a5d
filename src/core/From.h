#pragma once
// Why the home screen opens.
enum class From { Boot = 0, GameWin = 1, GamePause = 2, GameFailed = 3, Badge = 4 };
