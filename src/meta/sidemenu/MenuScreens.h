#pragma once
// The screens reached from the home screen's header and side menu: the
// menu, the settings with the agreement viewer, the profile and the
// province picker. Registers their components for the layouts.
class MenuScreens {
  public:
    static void Register();
};
