/*
 * Keeps one flag and shows it by switching two objects. Init sets the flag without calling
 * OnStateChanged, so an owner filling the row is not told its own value.
 */
#include "ui/SettingItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void SettingItem::Init(const std::string& title, bool state) {
    if (m_lbTitle) m_lbTitle->SetText(title);
    m_state = state;
    Redraw();
}

void SettingItem::Btn_Click() {
    m_state = !m_state;
    Redraw();
    // Runs last, so the handler already finds the new value in state().
    if (OnStateChanged) OnStateChanged(m_state);
}

void SettingItem::Redraw() {
    if (m_ObjOpened) m_ObjOpened->SetActive(m_state);
    if (m_ObjClosed) m_ObjClosed->SetActive(!m_state);
}

void SettingItem::Describe(eng::ComponentFields& f) {
    f.Add("m_lbTitle", &SettingItem::m_lbTitle);
    f.Add("m_ObjOpened", &SettingItem::m_ObjOpened);
    f.Add("m_ObjClosed", &SettingItem::m_ObjClosed);
    f.Method("Btn_Click", &SettingItem::Btn_Click);
}
