/*
 * Keeps the highlight of the chosen tab active and announces its index; both buttons and the
 * dialog's opening selection go through SetIndex.
 */
#include "meta/share/UI_ShareTab.h"

#include "assets/SoundMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

void UI_ShareTab::SetIndex(int index) {
    for (size_t i = 0; i < _objTabArray.size(); ++i)
        if (_objTabArray[i]) _objTabArray[i]->SetActive(static_cast<int>(i) == index);
    // Set before the event, so a listener that asks curIndex() gets the new tab.
    _curIndex = index;
    OnTabSelected.Raise(index);
}

void UI_ShareTab::Btn_ToTab0() {
    SoundMgr::Click();
    SetIndex(0);
}

void UI_ShareTab::Btn_ToTab1() {
    SoundMgr::Click();
    SetIndex(1);
}

void UI_ShareTab::Describe(eng::ComponentFields& f) {
    f.Add("_objTabArray", &UI_ShareTab::_objTabArray);
    f.Method("Btn_ToTab0", &UI_ShareTab::Btn_ToTab0);
    f.Method("Btn_ToTab1", &UI_ShareTab::Btn_ToTab1);
}
