/*
 * Clicks and calls from code both end in SetState, which stores the state and switches the faces
 * before raising valueChanged, so a listener already reads the new state from isOn().
 */
#include "ui/MyUIToggle.h"

#include "assets/SoundMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

void MyUIToggle::SetState(bool state) {
    if (state == _curState) return;
    _curState = state;
    if (_objOn) _objOn->SetActive(state);
    if (_objOff) _objOff->SetActive(!state);
    valueChanged.Raise(state);
}

void MyUIToggle::Btn_Click() {
    SoundMgr::Click();
    SetState(!_curState);
}

void MyUIToggle::Describe(eng::ComponentFields& f) {
    f.Add("_objOn", &MyUIToggle::_objOn);
    f.Add("_objOff", &MyUIToggle::_objOff);
    f.Method("Btn_Click", &MyUIToggle::Btn_Click);
}
