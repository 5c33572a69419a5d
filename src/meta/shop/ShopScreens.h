#pragma once
// The shop, energy, week-card, offer and subscription screens: their types
// for the prefab registry, and the desktop host's payment sheet and stand-in
// video, which are drawn by the game.
class ShopScreens {
  public:
    static void Register();
    // The desktop build's payment sheet and rewarded video.
    static void InstallDesktopHooks();
};
