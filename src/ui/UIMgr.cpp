/*
 * Turns panel layouts into instances on the canvas layers and keeps track of them. An open runs
 * from AsyncOpenPanel, which fills _uiRes with the loaded layout, to OpenPanel, which reuses or
 * builds the instance, puts it at rest and calls OnShow. _uiInts remembers Singleton instances
 * through weak references, and lookups by config go through it. PreparePanel shares _uiRes but
 * builds a throwaway copy that does not enter _uiInts, so a real open does not mistake it for the
 * panel.
 */
#include "ui/UIMgr.h"

#include <chrono>
#include <stdexcept>

#include "assets/ResCache.h"
#include "core/MyLog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/PrepareRasters.h"
#include "ui/ToastMgr.h"
#include "ui/UI_LoadingPanel.h"

UIMgr::UIMgr() {
    sInstance = this;
}

UIMgr::~UIMgr() {
    // Clears the pointer only while it is still this object's, so a manager destroyed after a
    // newer one was built leaves the newer one in place.
    if (sInstance == this) sInstance = nullptr;
}

void UIMgr::Describe(eng::ComponentFields& f) {
    f.Add("_canvas", &UIMgr::_canvas);
    f.Add("_bgRoot", &UIMgr::_bgRoot);
    f.Add("_panelRoot", &UIMgr::_panelRoot);
    f.Add("_popRoot", &UIMgr::_popRoot);
    f.Add("_guideRoot", &UIMgr::_guideRoot);
    f.Add("_dontTouch", &UIMgr::_dontTouch);
    f.Add("_loading", &UIMgr::_loading);
}

namespace {
// A panel that cannot open still lets its opener go on: the item it would
// have completed on closing completes now, and the callback hears null.
void OpenFailed(const PanelDataPtr& data, const std::function<void(UIPanel*)>& callback) {
    // An item that is already ok is left alone, so it is not completed a second time.
    if (AAItemPtr item = WaitingItemOf(data); item && !item->isOk) item->Complete({});
    if (callback) callback(nullptr);
}
}  // namespace

void UIMgr::AsyncOpenPanel(const PanelConfig& panelConfig, PanelDataPtr data,
                           std::function<void(UIPanel*)> callback) {
    // Captures config, data and callback by value, because a load may finish after the caller's
    // arguments are gone.
    auto open = [this, panelConfig, data, callback] {
        UIPanel* panel = OpenPanel(panelConfig, data);
        if (!panel) return OpenFailed(data, callback);
        if (callback) callback(panel);
    };
    if (_uiRes.contains(panelConfig.UIKey)) {
        open();
        return;
    }
    ResCache* cache = ResCache::Instance();
    if (!cache) {
        MyLog::Error("===>OpenPanel " + panelConfig.UIKey + ": no ResCache");
        return OpenFailed(data, callback);
    }
    eng::Weak<UIMgr> self(this);
    cache->AsyncLoadTemplate(
        panelConfig.UIKey, [self, panelConfig, data, open, callback](eng::PrefabPtr prefab) {
            // open holds a plain this, so the manager has to be known alive before open or _uiRes
            // is touched.
            if (!self) return;
            if (!prefab) {
                // The opener (a waiting pop-up chain, a blocked home screen) must hear back.
                MyLog::Error("===>OpenPanel " + panelConfig.UIKey + ": its layout did not load");
                return OpenFailed(data, callback);
            }
            // Stored before open runs: OpenPanel looks the layout up here and throws when it is
            // missing.
            self->_uiRes[panelConfig.UIKey] = std::move(prefab);
            open();
        });
}

bool UIMgr::HasLayout(const PanelConfig& panelConfig) {
    return ResCache::Instance() && ResCache::Instance()->Has(panelConfig.UIKey);
}

void UIMgr::OpenOrTip(const PanelConfig& panelConfig) {
    if (HasLayout(panelConfig)) {
        AsyncOpenPanel(panelConfig, nullptr);
        return;
    }
    MyLog::Info("===>not in this build: " + panelConfig.UIKey);
    if (ToastMgr* toast = ToastMgr::Instance()) toast->Tips(kNotOpenYet);
}

eng::GameObject* UIMgr::LiveInstance(const std::string& key) const {
    auto it = _uiInts.find(key);
    // An entry may outlast its object; the weak reference then yields null, and callers treat the
    // panel as not open.
    return it == _uiInts.end() ? nullptr : it->second.Get();
}

eng::Transform* UIMgr::LayerRoot(UILayer layer) const {
    switch (layer) {
        case UILayer::BG:
            return _bgRoot;
        case UILayer::Panel:
            return _panelRoot;
        case UILayer::Pop:
            return _popRoot;
        case UILayer::Guide:
            return _guideRoot;
    }
    // Reached only by a value outside the four named layers, which lands among the pop-ups.
    return _popRoot;
}

namespace {

// A panel fills its layer, unscaled.
void PlaceAtRest(eng::GameObject* instance) {
    instance->transform()->SetLocalScale(eng::Vec3::One());
    instance->transform()->SetLocalPosition({0, 0, 0});
    if (auto* rt = dynamic_cast<eng::RectTransform*>(instance->transform())) rt->Stretch();
}

}  // namespace

void UIMgr::PreparePanel(const PanelConfig& panelConfig) {
    if (LiveInstance(panelConfig.UIKey)) return;
    // A layout loaded earlier, by an open or a preparation, is reused without asking the cache
    // again.
    if (_uiRes.contains(panelConfig.UIKey)) return PrepareLayout(panelConfig);
    ResCache* cache = ResCache::Instance();
    if (!cache || !HasLayout(panelConfig)) return;
    eng::Weak<UIMgr> self(this);
    cache->AsyncLoadTemplate(panelConfig.UIKey, [self, panelConfig](eng::PrefabPtr prefab) {
        // A failed load is dropped quietly here: _uiRes gets no entry, so a later AsyncOpenPanel
        // tries the load again and reports the failure itself.
        if (!self || !prefab) return;
        self->_uiRes[panelConfig.UIKey] = std::move(prefab);
        self->PrepareLayout(panelConfig);
    });
}

void UIMgr::PrepareLayout(const PanelConfig& panelConfig) {
    const eng::PrefabPtr& layout = _uiRes[panelConfig.UIKey];
    // Checked again because the panel may have been opened while its layout was loading, which
    // makes the copy pointless.
    if (!layout || LiveInstance(panelConfig.UIKey)) return;
    // Built under a hidden holder in the panel's layer, so its rects are the
    // ones it will have and none of its objects wakes; gone at the frame's end.
    eng::GameObject* holder =
        eng::GameObject::Create<eng::RectTransform>("Prepare", LayerRoot(panelConfig.Layer), false);
    static_cast<eng::RectTransform*>(holder->transform())->Stretch();
    if (eng::GameObject* built = layout->Instantiate(holder->transform())) {
        PlaceAtRest(built);
        auto* panel = built->GetComponent<UIPanel>();
        std::vector<eng::GameObject*> later =
            panel ? panel->BuildAhead() : std::vector<eng::GameObject*>{};
        // Kept out of this frame's preparation; each is switched back on when its turn comes.
        for (eng::GameObject* part : later) part->SetActive(false);
        eng::PrepareRasters(built);
        if (!later.empty()) {
            // From here the routine owns the holder's removal, hence the return before the Destroy
            // at the end. The parts go in as weak references because the copy can disappear
            // between frames.
            StartRoutine(PrepareParts(panelConfig.UIKey, eng::Weak<eng::GameObject>(holder),
                                      {later.begin(), later.end()}));
            return;
        }
        eng::GameObject* pop =
            panel && panel->OpensWithAime() ? built->FindChild("Panel") : nullptr;
        if (pop) {
            // The copy stays until its pop's calls are caught.
            eng::Weak<eng::GameObject> copy(holder);
            eng::DrawLayerAhead(pop, [copy] {
                if (copy) eng::Engine::Destroy(copy.Get());
            });
            return;
        }
    }
    eng::Engine::Destroy(holder);
}

eng::Routine UIMgr::PrepareParts(std::string key, eng::Weak<eng::GameObject> holder,
                                 std::vector<eng::Weak<eng::GameObject>> parts) {
    // An eighth of a frame: a part is a small piece of a page or of a row,
    // so a frame that overruns the budget overruns it by one piece.
    constexpr auto kBudget = std::chrono::microseconds(2000);
    // The outer loop waits one frame per round and the inner one advances next. The clock is read
    // before a part, not during it: with parts of 1.5 ms, one starts at 0 and one at 1.5 ms, the
    // round ends at 3 ms and the third part waits for the next frame.
    for (size_t next = 0; next < parts.size();) {
        co_await eng::WaitNextFrame();
        // Either the copy is gone or the real panel has opened; the remaining parts are then
        // skipped and a copy that still exists is removed below.
        if (!holder || LiveInstance(key)) break;
        const auto until = std::chrono::steady_clock::now() + kBudget;
        for (; next < parts.size() && std::chrono::steady_clock::now() < until; ++next) {
            eng::GameObject* part = parts[next].Get();
            if (!part) continue;
            part->SetActive(true);
            eng::PrepareRasters(part);
        }
    }
    if (holder) eng::Engine::Destroy(holder.Get());
}

UIPanel* UIMgr::OpenPanel(const PanelConfig& panelConfig, PanelDataPtr data) {
    const std::string& key = panelConfig.UIKey;
    eng::GameObject* instance = LiveInstance(key);
    eng::Transform* root = LayerRoot(panelConfig.Layer);
    // Destruction is deferred, so an instance closed moments ago may still be found; it is passed
    // over and a fresh one is built.
    if (instance && !instance->IsDestroying()) {
        instance->SetActive(true);
    } else {
        auto res = _uiRes.find(key);
        if (res == _uiRes.end() || !res->second) throw std::logic_error("===>OpenPanel Error!");
        instance = res->second->Instantiate(root);
        // Other types are not recorded: each open builds another instance, which GetPanel,
        // HidePanel and ClosePanel by config do not find, so it is closed through its pointer.
        if (panelConfig.Type == UIType::Singleton) _uiInts[key] = instance;
    }
    instance->transform()->SetParent(root, false);
    instance->transform()->SetAsLastSibling();  // a panel shown again comes to the front
    // ClosePanel reads this name back as the key for Forget, so a panel's object must not be
    // renamed while it is open.
    instance->SetName(key);
    PlaceAtRest(instance);
    // At rest, before OnShow starts its opening animation.
    eng::PrepareRasters(instance);
    auto* panel = instance->GetComponent<UIPanel>();
    if (!panel) {
        MyLog::Error("===>OpenPanel " + key + ": its layout has no panel component");
        // Forgotten before it is destroyed, so the next open starts from the layout and not from
        // this useless instance.
        Forget(key, instance);
        eng::Engine::Destroy(instance);
        return nullptr;
    }
    panel->OnShow(std::move(data));
    // What OnShow set (the texts of its labels) is made now as it will rest,
    // while its pop is still hidden, and not in the pop's first frame.
    if (panel->OpensWithAime()) eng::PrepareRasters(instance);
    return panel;
}

void UIMgr::Forget(const std::string& key, eng::GameObject* instance) {
    // The entry goes only if it still refers to this very instance; closing an older object must
    // not drop a newer one recorded under the same key.
    auto it = _uiInts.find(key);
    if (it != _uiInts.end() && it->second.Get() == instance) _uiInts.erase(it);
}

void UIMgr::HidePanel(const PanelConfig& panelConfig) {
    if (eng::GameObject* g = LiveInstance(panelConfig.UIKey))
        if (auto* panel = g->GetComponent<UIPanel>()) HidePanel(panel);
}

// The instance stays recorded after hiding, so LiveInstance still returns it, and the next open of
// a Singleton panel reactivates it and calls OnShow again.
void UIMgr::HidePanel(UIPanel* panel) {
    if (!panel) return;
    panel->OnHide();
    panel->gameObject()->SetActive(false);
}

void UIMgr::ClosePanel(const PanelConfig& panelConfig) {
    if (eng::GameObject* g = LiveInstance(panelConfig.UIKey)) {
        if (auto* panel = g->GetComponent<UIPanel>()) {
            ClosePanel(panel);
            return;
        }
        // Without a panel component there is no OnClose to call; the bare object is just removed.
        Forget(panelConfig.UIKey, g);
        eng::Engine::Destroy(g);
    }
}

void UIMgr::ClosePanel(UIPanel* panel) {
    // A second close of the same panel, such as a double tap on its button, stops here, so OnClose
    // is not repeated once destruction is under way.
    if (!panel || panel->IsDestroying()) return;
    eng::GameObject* g = panel->gameObject();
    // Copied, not referenced, so the key does not depend on the object after OnClose and Destroy.
    const std::string key = g->name();
    panel->OnClose();
    eng::Engine::Destroy(g);
    Forget(key, g);
}

void UIMgr::DontTouch() {
    if (_dontTouch) _dontTouch->SetActive(true);
}

void UIMgr::CanTouch() {
    // A plain switch, not a counter: after two DontTouch calls a single CanTouch lets touches
    // through again.
    if (_dontTouch) _dontTouch->SetActive(false);
}

bool UIMgr::IsTouchBlocked() const {
    return _dontTouch && _dontTouch->activeSelf();
}

void UIMgr::ShowLoading(int difficult) {
    if (!_loading) return;
    _loading->gameObject()->SetActive(true);
    _loading->ShowColor(difficult);
}

void UIMgr::HideLoading() {
    if (_loading) _loading->gameObject()->SetActive(false);
}

void UIMgr::SetScaler(float value) {
    if (_canvas) _canvas->SetMatchWidthOrHeight(value);
}

eng::Vec3 UIMgr::WorldPointToUIWorldPoint(const eng::Vec3& point) const {
    eng::Camera* cam = eng::Camera::main();
    // Without a main camera or canvas the result is the zero vector, which a caller cannot tell
    // from a real point at the origin.
    if (!cam || !_canvas) return {};
    const eng::Vec3 screen = cam->WorldToScreenPoint(point);
    return _canvas->ScreenToWorld({screen.x, screen.y});
}

eng::Vec3 UIMgr::WorldPointToUILocalPoint(const eng::Vec3& point,
                                          eng::RectTransform* parent) const {
    eng::Camera* cam = eng::Camera::main();
    if (!cam || !_canvas || !parent) return {};
    const eng::Vec3 screen = cam->WorldToScreenPoint(point);
    eng::Vec2 local;
    _canvas->ScreenToLocal(*parent, {screen.x, screen.y}, local);
    // The point is in parent's local space with z flat at 0, so it suits a child of parent and not
    // a world position.
    return {local.x, local.y, 0};
}

eng::Vec3 UIMgr::UIWorldPointToScreenPoint(const eng::Vec3& worldPoint) const {
    if (!_canvas) return {};
    const eng::Vec2 s = _canvas->WorldToScreen(worldPoint);
    return {s.x, s.y, 0};
}
