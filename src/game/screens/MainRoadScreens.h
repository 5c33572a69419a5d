#pragma once
// The home screen, the in-level screens and the coin flight: their types
// for the layouts, and the ways the app shell opens them.
class MainRoadScreens {
  public:
    // Puts the screens' component types into the shared prefab registry
    // (again is harmless).
    static void Register();
    // Hands the app shell the home panel and the coin flight.
    static void InstallHooks();
};
