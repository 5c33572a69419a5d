#pragma once
// The journey map and the home page's arrival effects (badge flight, reward
// jumps): their types for the layouts.
class JourneyScreens {
  public:
    // Puts the types into the shared prefab registry (again is harmless).
    static void Register();
};
