#pragma once
// The racing screens' registration, the dialog the home page opens for a
// race state, and the small motions the racing panels share.
#include "data/RacingMgr.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
struct PanelConfig;

class RacingScreens {
  public:
    static void Register();

    // The dialog for a state of RacingMgr::Check: Reset → the invitation,
    // Finished → the finished notice, UnderWay → the race board with the
    // pending result, CD → the cool-down. Null for Unknow or any other value
    // (logged, nothing opens).
    static const PanelConfig* PanelFor(NewRaceState state);
    static void OpenFor(NewRaceState state);

    // The "tap to go on" text: grows to 1.1 and back for ever.
    static void Pulse(eng::GameObject* g);
    // A head appearing: shown at scale 1, up to 1.2 and back.
    static void PopIn(eng::Transform* t);
};
