#pragma once
// The base of every screen and dialog. A subclass's OnShow calls the base
// first, reads its record with DataAs<T>() and usually plays ShowAime.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "ui/PanelData.h"

namespace eng {
class ComponentFields;
class GameObject;
}  // namespace eng

class UIPanel : public eng::Component {
  public:
    const char* TypeName() const override { return "UIPanel"; }

    // On every open, also when a live instance is shown again.
    virtual void OnShow(PanelDataPtr panelData);
    // Before the object is deactivated by UIMgr::HidePanel.
    virtual void OnHide() {}
    // Just before UIMgr::ClosePanel destroys the object.
    virtual void OnClose() {}
    // On a copy built ahead to prepare the panel's pictures (UIMgr::PreparePanel),
    // asleep and never shown: adds the parts OnShow would build from templates.
    // Returns parts of the copy (pages, rows of a list) to prepare on the
    // frames after, a few a frame, so that no one frame prepares them all.
    virtual std::vector<eng::GameObject*> BuildAhead() { return {}; }
    // OnShow opens it with ShowAime: a copy built ahead also draws the
    // growing "Panel" ahead, as it will rest.
    virtual bool OpensWithAime() const { return false; }
    virtual void Hide();
    virtual void Close();

    // The record of the latest open as T, or null (none, or another type).
    template <class T>
    std::shared_ptr<T> DataAs() const {
        return std::dynamic_pointer_cast<T>(_mData);
    }

    // The common opening animation: the child "Panel" grows from half size
    // with an overshoot while the panel's canvas group fades in, after
    // `delay` seconds of game time.
    void ShowAime(std::function<void()> callback, float delay);

    static void Describe(eng::ComponentFields&) {}

  protected:
    PanelDataPtr _mData;
};
