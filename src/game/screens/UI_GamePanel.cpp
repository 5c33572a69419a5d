/*
 * Shows the state of a running level and turns button presses into prop use, purchases and
 * dialogs. OnShow fills in the level's look, Start wires buttons and listeners, and Update polls
 * the game's two timers each frame, while coins and prop counts arrive through events. A prop
 * press goes through sPropHooks.use, and stock is spent only if that succeeds; UseItem then
 * ShowItem bring up the strip for a targeting prop, and HideItem takes it away. The tweened
 * effects all aim at _timePos or slide the two bars.
 */
#include "game/screens/UI_GamePanel.h"

#include <cmath>

#include "core/DontDestroy.h"
#include "core/EventMgr.h"
#include "core/MyTimeUtils.h"
#include "core/MyUtils.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/platform/Clock.h"
#include "engine/render/Animation.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/DravelinGame.h"
#include "game/PuzzleServices.h"
#include "game/screens/DebugLevels.h"
#include "platform/MyPlatformUtils.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {

// Indexed by button number minus one, so prop 3 is looked up as kPropIds[2], which is 3003.
constexpr int kPropIds[4] = {3001, 3002, 3003, 3004};
constexpr float kBarTime = 0.3f;
constexpr float kGmTop = -236;  // the debug row's top, under the countdown

// Moves y alone: x is read afresh on each step, so a change to x made while the tween runs is
// kept.
eng::TweenPtr TweenAnchoredY(eng::RectTransform* rt, float y, float duration) {
    return eng::Tween::To<float>([rt] { return rt->anchoredPosition().y; },
                                 [rt](float v) {
                                     rt->SetAnchoredPosition({rt->anchoredPosition().x, v});
                                 },
                                 y, duration)
        ->SetTarget(rt);
}

eng::TweenPtr TweenAlpha(eng::CanvasGroup* group, float alpha, float duration) {
    return eng::Tween::To<float>([group] { return group->alpha; },
                                 [group](float v) { group->alpha = v; }, alpha, duration)
        ->SetTarget(group);
}

eng::TweenPtr TweenColor(eng::Image* image, eng::Color color, float duration) {
    return eng::Tween::To<eng::Color>([image] { return image->color(); },
                                      [image](const eng::Color& c) { image->SetColor(c); }, color,
                                      duration)
        ->SetTarget(image);
}

}  // namespace

// Negative time is held at zero and fractions are dropped, so 75.9 reads 01:15 and -2 reads 00:00.
std::string UI_GamePanel::FormatTime(float timer) {
    int s = timer > 0 ? static_cast<int>(timer) : 0;
    return MyTimeUtils::FormatSecondsTo_mmss(s);
}

// The range test must come first, as it keeps n - 1 inside the table. The comparison is strict:
// button 1 is still locked at level 5 and opens at 6.
bool UI_GamePanel::IsPropUnlocked(int n, int level) {
    static constexpr int kUnlockAbove[4] = {5, 7, 11, 15};
    return n >= 1 && n <= 4 && level > kUnlockAbove[n - 1];
}

// These texts name the first open level, one above the matching entry in IsPropUnlocked, so the
// two tables have to change together. A number outside 1..4 gives an empty text.
const char* UI_GamePanel::LockTip(int n) {
    static constexpr const char* kTips[4] = {"第6关解锁", "第8关解锁", "第12关解锁", "第16关解锁"};
    return n >= 1 && n <= 4 ? kTips[n - 1] : "";
}

// Only the targeting props have texts, because only they bring up the strip; other ids give two
// empty strings.
UI_GamePanel::ItemText UI_GamePanel::ItemTexts(int itemID) {
    switch (itemID) {
        case 2:
            return {"飞弹", "选择并消除单一方块"};
        case 3:
            return {"锤子", "选择并消除整个方块"};
        case 4:
            return {"吸尘器", "选择并消除所有同色的方块"};
        default:
            return {};
    }
}

// Looks back at most two levels. At level 9 it asks for 9, skips 8 as a prop level, then asks for
// 7; if neither has an answer the result is -1.
int UI_GamePanel::TutorialFor(int level, const std::function<int(int)>& tutorialAt) {
    if (!tutorialAt) return -1;
    for (int l : {level, level - 1, level - 2}) {
        if (l == 6 || l == 8 || l == 12 || l == 16) continue;  // the prop tutorials
        // Zero is a valid id, so only a negative answer moves the search on.
        if (int id = tutorialAt(l); id >= 0) return id;
    }
    return -1;
}

// Values other than 2 and 3 fall back to the first set, so an unknown difficulty still gets
// sprites.
const DifficultySprite& UI_GamePanel::Difficulty(int difficulty) const {
    switch (difficulty) {
        case 3:
            return _difficulty3;
        case 2:
            return _difficulty2;
        default:
            return _difficulty1;
    }
}

void UI_GamePanel::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    std::shared_ptr<GamePanelData> data = DataAs<GamePanelData>();
    // Opened without data, the panel shows difficulty 1 and level 1 from the struct's defaults.
    if (!data) data = std::make_shared<GamePanelData>();
    const DifficultySprite& d = Difficulty(data->Difficulty);
    for (eng::Image* img : _btnSprs)
        if (img) img->SetSprite(d.BtnSpr);
    for (eng::Image* img : _btnSprs2)
        if (img) img->SetSprite(d.TitleSpr);
    if (_txtLevel) _txtLevel->SetText(eng::StrFormat("关卡{0}", data->Level));
    UpdateUI();
    if (UserItemMgr* items = UserItemMgr::Instance()) UpdateCoin(items->GetCoin());
    AdapterUI();
    _isGM = DontDestroy::Instance() && DontDestroy::Instance()->IsGM();
    if (_gmOverlay) {
        _gmOverlay->SetActive(_isGM);
        // Below the notch on a notch screen.
        if (auto* rt = _gmOverlay->GetComponent<eng::RectTransform>(); rt && _isGM)
            rt->SetAnchoredPosition({0, kGmTop - (MyUtils::IsLiuhaiping() ? 60.0f : 0.0f)});
    }
    InitTutorial();
    // The canvas is refreshed after the changes above, AdapterUI's new bar height among them, and
    // before the label's position is read, so that _timePos is not taken from a stale layout.
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->Canvas()) ui->Canvas()->Refresh();
    // World position of the countdown, kept as the landing point for AddTimeAnimFX. It is measured
    // while the top bar is in place, not while ShowItem has slid it away.
    if (_txtTime) _timePos = _txtTime->transform()->position();
}

// For each prop, either the count badge or the add badge is visible, never both. At zero the
// number is left as it was, because its badge is hidden. Without a UserItemMgr the counts are
// taken as zero.
void UI_GamePanel::UpdateUI() {
    UserItemMgr* items = UserItemMgr::Instance();
    for (int i = 0; i < 4; ++i) {
        int count = items ? items->GetPropCount(kPropIds[i]) : 0;
        bool none = count <= 0;
        if (_itemAdd[i]) _itemAdd[i]->SetActive(none);
        // The badges come from a list of variable length, unlike the fixed arrays beside it, hence
        // the bounds check.
        if (i < static_cast<int>(_itemCount.size()) && _itemCount[i])
            _itemCount[i]->SetActive(!none);
        if (!none && _txtItemCount[i]) _txtItemCount[i]->SetText(eng::StrFormat("{0}", count));
    }
}

void UI_GamePanel::UpdateCoin(int coin) {
    if (_textCoin) _textCoin->SetText(eng::StrFormat("{0}", coin));
}

// Only the height changes, with 60 extra units on a notch screen; the width is kept.
void UI_GamePanel::AdapterUI() {
    if (!_top) return;
    _top->SetSizeDelta({_top->sizeDelta().x, MyUtils::IsLiuhaiping() ? 180.0f : 120.0f});
}

// Works from the level held by DataMgr, not from the panel data. With no lookup installed
// TutorialFor returns -1, which hides the button.
void UI_GamePanel::InitTutorial() {
    _tutorialID = TutorialFor(DataMgr::GetLevel(), sTutorialAt);
    if (_btnTutorial) _btnTutorial->gameObject()->SetActive(_tutorialID >= 0);
}

void UI_GamePanel::Start() {
    UIPanel::Start();
    _game = DravelinGame::Instance;
    // Buttons absent from the prefab are skipped, so a layout may omit some of them.
    auto wire = [](eng::Button* b, std::function<void()> fn) {
        if (b) b->onClick.Add(std::move(fn));
    };
    wire(_btnItem[0], [this] { Btn_Item1(); });
    wire(_btnItem[1], [this] { Btn_Item2(); });
    wire(_btnItem[2], [this] { Btn_Item3(); });
    wire(_btnItem[3], [this] { Btn_Item4(); });
    for (int i = 0; i < 4; ++i)
        wire(_btnLockItem[i], [i] {
            if (ToastMgr::Instance()) ToastMgr::Instance()->Tips(LockTip(i + 1));
        });
    wire(_btnPause, [] { UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_PauseDialog, nullptr); });
    wire(_btnCoin, [] { UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_ShopDialog, nullptr); });
    // Cancelling hides the strip first, then hands the hook the prop UseItem remembered in
    // _itemID.
    wire(_btnItemClose, [this] {
        HideItem();
        if (sPropHooks.revoke) sPropHooks.revoke(_itemID);
    });
    wire(_btnTutorial, [this] { Btn_Tutorial(); });
    // Locks are decided once, here; a level change while the panel lives does not reopen them. For
    // each prop, either the usable button or the locked one is active.
    int level = DataMgr::GetLevel();
    for (int i = 0; i < 4; ++i) {
        bool open = IsPropUnlocked(i + 1, level);
        if (_btnItem[i]) _btnItem[i]->gameObject()->SetActive(open);
        if (_btnLockItem[i]) _btnLockItem[i]->gameObject()->SetActive(!open);
    }
    // The listeners capture this, so their tokens are kept for OnDestroy to remove them.
    if (UserItemMgr* items = UserItemMgr::Instance())
        _propToken = items->OnPropChangedEvent.Add([this](RewardID id) { OnPropChangedEvent(id); });
    if (EventMgr* events = EventMgr::Instance())
        _coinToken = events->OnCoinChangedEvent.Add([this](int coin) { UpdateCoin(coin); });
}

// Listeners must go before the panel does, or the next coin or prop change would call into a
// destroyed object. The countdown pulse loops without end, so it has to be killed by hand.
void UI_GamePanel::OnDestroy() {
    if (UserItemMgr* items = UserItemMgr::Instance()) items->OnPropChangedEvent.Remove(_propToken);
    if (EventMgr* events = EventMgr::Instance()) events->OnCoinChangedEvent.Remove(_coinToken);
    if (_timeTween) _timeTween->Kill();
    UIPanel::OnDestroy();
}

void UI_GamePanel::BuyProp(int propId) {
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_PropDialog,
                                      std::make_shared<PanelData<int>>(propId));
}

// Starts the freeze prop. It is refused while a freeze is still running or another prop is in use,
// so a second one cannot be spent on top of the first.
void UI_GamePanel::Btn_Item1() {
    if (!_game || !_game->HasLevel()) return;
    const DravelinGameData& data = _game->Data();
    if (data.FrozenTimer > 0 || data.ItemState != DravelinItemState::Normal) return;
    UserItemMgr* items = UserItemMgr::Instance();
    // With none in stock, the press becomes an offer to buy.
    if (!items || items->GetPropCount(3001) <= 0) return BuyProp(3001);
    // Spent only once the prop has really started (not during a win or a fail).
    if (sPropHooks.use && sPropHooks.use(1, false)) items->UseProp(3001, 1);
}

// Follows the rules of Btn_Item1 minus the freeze test, so a targeting prop can be used while time
// is frozen. The caller must pass 2 to 4, as the value indexes kPropIds unchecked: 4 becomes
// kPropIds[3], or 3004.
void UI_GamePanel::UseTargetingItem(int itemID) {
    if (!_game || !_game->HasLevel()) return;
    if (_game->Data().ItemState != DravelinItemState::Normal) return;
    int propId = kPropIds[itemID - 1];
    UserItemMgr* items = UserItemMgr::Instance();
    if (!items || items->GetPropCount(propId) <= 0) return BuyProp(propId);
    if (sPropHooks.use && sPropHooks.use(itemID, false)) items->UseProp(propId, 1);
}

void UI_GamePanel::Btn_Tutorial() {
    if (_tutorialID < 0) return;
    MyPlatformUtils::KDReport1("click_gameplay_tips");
    // Paused before the dialog is requested, since the panel opens asynchronously and the
    // countdown would otherwise go on meanwhile.
    if (_game) _game->GamePause();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_TutorialDialog,
                                      std::make_shared<PanelData<int>>(_tutorialID));
}

// Nothing is touched without a loaded level, so the last shown values stay on screen.
void UI_GamePanel::Update() {
    DravelinGame* game = DravelinGame::Instance;
    if (!game || !game->HasLevel()) return;
    UpdateCountdown(game->Data().Timer);
    UpdateFrozen(game->Data().FrozenTimer);
}

// The pulse tween doubles as the record of the red state: colour and scale change only when the
// threshold is crossed, not on each frame.
void UI_GamePanel::UpdateCountdown(float timer) {
    if (!_txtTime) return;
    _txtTime->SetText(FormatTime(timer));
    // Truncated like the displayed text, so the two agree: 20.9 reads 00:20 and stays white, 19.9
    // reads 00:19 and turns red.
    int s = static_cast<int>(timer);
    bool pulsing = _timeTween && _timeTween->IsActive();
    eng::Transform* t = _txtTime->transform();
    if (s < kRedSeconds && !pulsing) {
        _txtTime->SetColor({1, 0.3f, 0.3f, 1});
        _timeTween = eng::DOScale(t, 1.1f, 0.25f);
        // Swings between the normal size and 1.1 until killed, a quarter of a second each way.
        _timeTween->SetEase(eng::Ease::OutQuad)->SetLoops(-1, eng::LoopType::Yoyo);
    } else if (s >= kRedSeconds && pulsing) {
        // Reached when time is added during the warning, for example from 12 to 42 seconds. The
        // scale is reset by hand because killing the pulse would leave the label at whatever size
        // it had.
        _txtTime->SetColor(eng::Color::White());
        t->SetLocalScale(eng::Vec3::One());
        _timeTween->Kill();
        _timeTween.reset();
    }
}

// The gauge's own active flag remembers whether the freeze is being shown, so the fades and the
// effect start once at each change rather than on each frame.
void UI_GamePanel::UpdateFrozen(float frozen) {
    // Fractions are dropped, so the last 0.8 seconds already read 0 while the gauge is still
    // visible.
    if (_txtFrozenTime) _txtFrozenTime->SetText(eng::StrFormat("{0}", static_cast<int>(frozen)));
    if (!_frozenBar) return;
    // The bar is full at 10 seconds; 4 seconds left give a size of 0.4.
    _frozenBar->SetSize(frozen / 10);
    eng::GameObject* gauge = _frozenBar->gameObject();
    if (!gauge->activeSelf() && frozen > 0) {
        if (_frozen) TweenColor(_frozen, {1, 1, 1, 1}, kBarTime);
        if (_timeFrozen) TweenColor(_timeFrozen, {1, 1, 1, 1}, kBarTime);
        gauge->SetActive(true);
        if (_fxFrozen) _fxFrozen->SetActive(true);
    } else if (gauge->activeSelf() && frozen <= 0) {
        if (_frozen) TweenColor(_frozen, {1, 1, 1, 0}, kBarTime);
        if (_timeFrozen) TweenColor(_timeFrozen, {1, 1, 1, 0}, kBarTime);
        gauge->SetActive(false);
        if (_fxFrozen) _fxFrozen->SetActive(false);
    }
}

// Fills the strip for the prop that has just started. _itemID must be kept, as the close button
// passes it to the revoke hook later.
void UI_GamePanel::UseItem(int itemID, bool isGuide) {
    ShowItem();
    if (_btnItemClose) _btnItemClose->gameObject()->SetActive(!isGuide);
    _itemID = itemID;
    ItemText texts = ItemTexts(itemID);
    // Converts the prop number to a button index: 3 gives 2. An id outside 2..4 falls back to
    // index 1, which keeps the array access in range.
    int button = itemID >= 2 && itemID <= 4 ? itemID - 1 : 1;
    // The icon is borrowed from the button's first child, so that child has to stay the icon in
    // the prefab; without one the old sprite remains.
    if (_itemSpr && _btnItem[button] && !_btnItem[button]->gameObject()->children().empty()) {
        eng::GameObject* icon = _btnItem[button]->gameObject()->children().front().get();
        if (auto* img = icon->GetComponent<eng::Image>()) _itemSpr->SetSprite(img->sprite());
    }
    if (_txtItemName) _txtItemName->SetText(texts.name);
    if (_txtItemDes) _txtItemDes->SetText(texts.des);
}

// Once a target is chosen the prop can no longer be cancelled, so the close button goes.
void UI_GamePanel::OnItemNodeSelect() {
    if (_btnItemClose) _btnItemClose->gameObject()->SetActive(false);
}

// The strip has to be active before its fade so that the fade can be seen. The bars move 400 units
// off in opposite directions, and the description waits until the fade-in ends.
void UI_GamePanel::ShowItem() {
    if (_itemStrip) _itemStrip->SetActive(true);
    if (_top) TweenAnchoredY(_top, 400, kBarTime);
    if (_bottom) TweenAnchoredY(_bottom, -400, kBarTime);
    if (_itemGroup)
        TweenAlpha(_itemGroup, 1, kBarTime)->OnComplete([this] {
            if (_itemDes) _itemDes->SetActive(true);
        });
}

// Undoes ShowItem in reverse: the description goes at once, while the strip stays active until its
// fade-out ends, or it would vanish without fading.
void UI_GamePanel::HideItem() {
    if (_top) TweenAnchoredY(_top, 0, kBarTime);
    if (_bottom) TweenAnchoredY(_bottom, 0, kBarTime);
    if (_itemDes) _itemDes->SetActive(false);
    if (_itemGroup)
        TweenAlpha(_itemGroup, 0, kBarTime)->OnComplete([this] {
            if (_itemStrip) _itemStrip->SetActive(false);
        });
}

// Flies a copy of the effect from UIPos to the countdown along a bent path lasting the given time.
// The copy is destroyed half a second after it lands.
void UI_GamePanel::AddTimeAnimFX(eng::Vec3 UIPos, float time) {
    if (!_addTimeFXObj) return;
    eng::GameObject* fx = _addTimeFXObj->Instantiate(transform());
    fx->SetActive(true);
    fx->transform()->SetPosition(UIPos);
    float side = eng::Random::Value() < 0.5f ? -1.0f : 1.0f;
    // The sideways push grows with the distance: over 800 units it lies between 40 and 200, to the
    // left or right with equal chance, so effects started together spread out.
    float push = eng::Vec3::Distance(UIPos, _timePos) * eng::Random::Range(0.05f, 0.25f);
    // The bend is the midpoint of start and goal, shifted along x only.
    eng::Vec3 bend = (UIPos + _timePos) * 0.5f + eng::Vec3{side * push, 0, 0};
    eng::DOPath(fx->transform(), {bend, _timePos}, time, 10)
        ->SetEase(eng::Ease::OutQuad)
        ->OnComplete(
            [fx] { eng::Tween::Delay(0.5f, [fx] { eng::Engine::Destroy(fx); })->SetTarget(fx); });
}

void UI_GamePanel::AddTimeAnim(eng::Vec3 UIPos, float time) {
    if (!_addTimeAnimeObj) return;
    eng::GameObject* pop = _addTimeAnimeObj->Instantiate(transform());
    pop->SetActive(true);
    pop->transform()->SetPosition(UIPos);
    // The label is expected as the first child of the first child. If the prefab is nested
    // otherwise, the copy still plays, with its text unchanged.
    if (!pop->children().empty() && !pop->children()[0]->children().empty())
        if (auto* label = pop->children()[0]->children()[0]->GetComponent<eng::Text>())
            label->SetText(eng::StrFormat("+{0}", time));
    if (auto* anim = pop->GetComponent<eng::Animation>()) anim->Play();
    eng::Tween::Delay(1.5f, [pop] { eng::Engine::Destroy(pop); })->SetTarget(pop);
}

namespace {

void Toast(const char* text) {
    if (ToastMgr* t = ToastMgr::Instance()) t->Tips(text);
}

// Goes through the event rather than UpdateCoin, so other listeners hear of the change as well.
void RaiseCoinChanged() {
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
}

}  // namespace

void UI_GamePanel::Btn_GmCoin() {
    if (UserItemMgr* items = UserItemMgr::Instance()) items->AddCoin(2000);
    RaiseCoinChanged();
}

void UI_GamePanel::Btn_GmTime() {
    // Adding to the timer is enough to end a running low-time pulse, as the next Update sees the
    // new value.
    if (DravelinGame* game = DravelinGame::Instance; game && game->HasLevel())
        game->Data().Timer += 1000;
    RaiseCoinChanged();
}

void UI_GamePanel::Btn_GmLastLevel() {
    DebugLevels::ToLastLevel();
}

void UI_GamePanel::Btn_GmNextLevel() {
    DebugLevels::ToNextLevel();
}

void UI_GamePanel::Btn_GmLevel6501() {
    // Only the stored level changes; the toast tells the player to leave the current level.
    DataMgr::SetLevel(6501);
    Toast("关卡设置成功.请退出关卡!");
}

void UI_GamePanel::Btn_GmSavingPot() {
    PuzzleServices::Current().CollectSavingPotCoin(200);
}

namespace {

// A field that names one element of a fixed array of component pointers.
template <class T, size_t N>
void AddElement(eng::ComponentFields& f, const std::string& name, T* (UI_GamePanel::*array)[N],
                size_t index) {
    // The member pointer and index are captured by value, so the reader stays valid after
    // AddElement returns. It gets a plain component, and a failed cast makes the read fail instead
    // of writing to the wrong type.
    f.Custom(name,
             [array, index](eng::Component& c, const nlohmann::json& j, eng::PrefabContext& ctx) {
                 auto* self = dynamic_cast<UI_GamePanel*>(&c);
                 return self && eng::fieldcodec::ReadAny(j, (self->*array)[index], ctx);
             });
}

// A difficulty's two sprites: [button, title].
void AddDifficulty(eng::ComponentFields& f, const std::string& name,
                   DifficultySprite UI_GamePanel::*member) {
    f.Custom(
        name,
        [member](eng::Component& c, const nlohmann::json& j, eng::PrefabContext& ctx) {
            auto* self = dynamic_cast<UI_GamePanel*>(&c);
            // Only an array of exactly two entries is accepted. The button sprite is read first,
            // and if that fails the title is not tried.
            if (!self || !j.is_array() || j.size() != 2) return false;
            DifficultySprite& d = self->*member;
            return eng::fieldcodec::ReadAny(j[0], d.BtnSpr, ctx) &&
                   eng::fieldcodec::ReadAny(j[1], d.TitleSpr, ctx);
        },
        true);
}

}  // namespace

// Ties prefab field and method names to members, after the base panel's own. The strings are the
// keys that prefab data uses, so renaming one breaks existing prefabs even though the code still
// compiles.
void UI_GamePanel::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_txtTime", &UI_GamePanel::_txtTime);
    f.Add("_txtLevel", &UI_GamePanel::_txtLevel);
    f.Add("_txtFrozenTime", &UI_GamePanel::_txtFrozenTime);
    f.Add("_textCoin", &UI_GamePanel::_textCoin);
    f.Add("_txtItemDes", &UI_GamePanel::_txtItemDes);
    f.Add("_txtItemName", &UI_GamePanel::_txtItemName);
    for (size_t i = 0; i < 4; ++i) {
        // Field names count from 1 and the arrays from 0: index 0 is registered as _btnItem1.
        std::string n = std::to_string(i + 1);
        AddElement(f, "_txtItem" + n + "Count", &UI_GamePanel::_txtItemCount, i);
        AddElement(f, "_item" + n + "Add", &UI_GamePanel::_itemAdd, i);
        AddElement(f, "_btnItem" + n, &UI_GamePanel::_btnItem, i);
        AddElement(f, "_btnLockItem" + n, &UI_GamePanel::_btnLockItem, i);
    }
    // Registered as one whole list, which is why UpdateUI checks its length.
    f.Add("_itemCount", &UI_GamePanel::_itemCount);
    f.Add("_itemDes", &UI_GamePanel::_itemDes);
    f.Add("_itemStrip", &UI_GamePanel::_itemStrip);
    f.Add("_gmOverlay", &UI_GamePanel::_gmOverlay);
    // The debug buttons are exposed by name for the prefab to call, whereas Start wires the
    // regular ones in code.
    f.Method("Btn_GmCoin", &UI_GamePanel::Btn_GmCoin);
    f.Method("Btn_GmTime", &UI_GamePanel::Btn_GmTime);
    f.Method("Btn_GmLastLevel", &UI_GamePanel::Btn_GmLastLevel);
    f.Method("Btn_GmNextLevel", &UI_GamePanel::Btn_GmNextLevel);
    f.Method("Btn_GmLevel6501", &UI_GamePanel::Btn_GmLevel6501);
    f.Method("Btn_GmSavingPot", &UI_GamePanel::Btn_GmSavingPot);
    f.Add("_top", &UI_GamePanel::_top);
    f.Add("_bottom", &UI_GamePanel::_bottom);
    f.Add("_frozenBar", &UI_GamePanel::_frozenBar);
    f.Add("_frozen", &UI_GamePanel::_frozen);
    f.Add("_timeFrozen", &UI_GamePanel::_timeFrozen);
    f.Add("_fxFrozen", &UI_GamePanel::_fxFrozen);
    f.Add("_btnPause", &UI_GamePanel::_btnPause);
    f.Add("_btnCoin", &UI_GamePanel::_btnCoin);
    f.Add("_btnItemClose", &UI_GamePanel::_btnItemClose);
    f.Add("_btnTutorial", &UI_GamePanel::_btnTutorial);
    AddDifficulty(f, "_difficulty1", &UI_GamePanel::_difficulty1);
    AddDifficulty(f, "_difficulty2", &UI_GamePanel::_difficulty2);
    AddDifficulty(f, "_difficulty3", &UI_GamePanel::_difficulty3);
    f.Add("_btnSprs", &UI_GamePanel::_btnSprs);
    f.Add("_btnSprs2", &UI_GamePanel::_btnSprs2);
    f.Add("_itemSpr", &UI_GamePanel::_itemSpr);
    f.Add("_itemGroup", &UI_GamePanel::_itemGroup);
    f.Add("_addTimeFXObj", &UI_GamePanel::_addTimeFXObj);
    f.Add("_addTimeAnimeObj", &UI_GamePanel::_addTimeAnimeObj);
}
