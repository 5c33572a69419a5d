#pragma once
// The mail, game-club and share screens: their types for the prefab registry.
class SocialScreens {
  public:
    static void Register();
};
