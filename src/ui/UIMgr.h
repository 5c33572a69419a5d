#pragma once
// Opens, hides and closes panels on the four layers of the UI canvas, shows
// the touch blocker and the loading overlay. Its fields are set on its
// object's template (content/prefabs/ui/UIMgr).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "ui/PanelConfig.h"
#include "ui/PanelData.h"
#include "ui/UIPanel.h"

class UI_LoadingPanel;

class UIMgr : public eng::Component {
  public:
    UIMgr();
    ~UIMgr() override;
    static UIMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "UIMgr"; }

    // The one way to open a panel: loads its layout on first use, then opens
    // it and hands it to `callback`. A key without a layout, or a layout that
    // does not load, is logged and calls back with null.
    void AsyncOpenPanel(const PanelConfig& panelConfig, PanelDataPtr data = nullptr,
                        std::function<void(UIPanel*)> callback = nullptr);
    // This build holds a layout for the panel.
    static bool HasLayout(const PanelConfig& panelConfig);
    // A button's screen: opens it, or says in a toast that it is not here yet.
    void OpenOrTip(const PanelConfig& panelConfig);
    static constexpr const char* kNotOpenYet = "该功能暂未开放,敬请期待";
    // The synchronous half; throws "===>OpenPanel Error!" when the layout is not loaded.
    UIPanel* OpenPanel(const PanelConfig& panelConfig, PanelDataPtr data);
    // For a panel that will open soon (the screens a level ends on, home on
    // the way back): its pictures are made now on the raster pool and its
    // labels rendered, at the size they rest at, so its first frame does not
    // make them. Nothing of the panel runs; an open panel is left alone. The
    // parts its BuildAhead names are prepared over the next frames; a panel
    // that opens with ShowAime has its pop drawn ahead as well.
    void PreparePanel(const PanelConfig& panelConfig);

    // The live instance's T, or null: also the is-open test.
    template <class T>
    T* GetPanel(const PanelConfig& panelConfig) const {
        eng::GameObject* g = LiveInstance(panelConfig.UIKey);
        return g ? g->GetComponent<T>() : nullptr;
    }
    void HidePanel(const PanelConfig& panelConfig);
    void HidePanel(UIPanel* panel);
    void ClosePanel(const PanelConfig& panelConfig);
    void ClosePanel(UIPanel* panel);

    void DontTouch();
    void CanTouch();
    bool IsTouchBlocked() const;
    void ShowLoading(int difficult);
    void HideLoading();

    void SetScaler(float value);
    eng::Canvas* Canvas() const { return _canvas; }
    eng::Transform* guideTransform() const { return _guideRoot; }
    eng::Transform* LayerRoot(UILayer layer) const;

    // A point of the 3D scene to a world point on the canvas (through the main camera).
    eng::Vec3 WorldPointToUIWorldPoint(const eng::Vec3& point) const;
    eng::Vec3 WorldPointToUILocalPoint(const eng::Vec3& point, eng::RectTransform* parent) const;
    eng::Vec3 UIWorldPointToScreenPoint(const eng::Vec3& worldPoint) const;

    static void Describe(eng::ComponentFields& f);

    // Set on the template.
    eng::Canvas* _canvas = nullptr;
    eng::Transform* _bgRoot = nullptr;
    eng::Transform* _panelRoot = nullptr;
    eng::Transform* _popRoot = nullptr;
    eng::Transform* _guideRoot = nullptr;
    eng::GameObject* _dontTouch = nullptr;
    UI_LoadingPanel* _loading = nullptr;

  private:
    eng::GameObject* LiveInstance(const std::string& key) const;
    void PrepareLayout(const PanelConfig& panelConfig);
    // Prepares the parts of a copy built ahead a few a frame, then removes
    // the copy (at once when the panel opens meanwhile).
    eng::Routine PrepareParts(std::string key, eng::Weak<eng::GameObject> holder,
                              std::vector<eng::Weak<eng::GameObject>> parts);
    void Forget(const std::string& key, eng::GameObject* instance);
    std::map<std::string, eng::PrefabPtr> _uiRes;
    std::map<std::string, eng::Weak<eng::GameObject>> _uiInts;
    static inline UIMgr* sInstance = nullptr;
};
