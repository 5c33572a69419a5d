#pragma once
// The face of one avatar or frame in the profile's grids, and the rule that
// picks it.
enum class UIHeadState { Selected = 0, UnlockNotSelected = 1, Locked = 2 };

inline UIHeadState HeadStateFor(int id, int selectedId, bool unlocked) {
    if (id == selectedId) return UIHeadState::Selected;
    return unlocked ? UIHeadState::UnlockNotSelected : UIHeadState::Locked;
}
