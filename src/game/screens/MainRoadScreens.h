#pragma once
// The home screen, the in-level screens and the coin flight: their types
// for the layouts, and the ways the app shell opens them.
class MainRoadScreens {
  public:
    // Puts the screens' component types into the shared prefab registry
    // (again is harmless).
    static void Register();
    // Hands the app shell the home panel, the coin flight and the refresh
    // after a purchase.
    static void InstallHooks();
    // The open screens that show what a purchase changed: the badge pass
    // after a VIP tier, the saving pot after a stage, the home page's
    // first-charge button and saving-pot red point.
    static void RefreshAfterPurchase(int productId);
};
