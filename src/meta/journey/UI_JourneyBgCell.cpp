/*
 * Shows one background milestone and lets the player put that background to use. UpdateContent
 * fills the cell from its row and then hands over to UpdateBg, which works out the state, and
 * UpdateUI turns that state into visible parts. While the cell is enabled it also listens for
 * background changes, so a choice made elsewhere runs through the same UpdateBg path. The level is
 * read afresh from DataMgr on each pass.
 */
#include "meta/journey/UI_JourneyBgCell.h"

#include <cmath>
#include <stdexcept>

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "config/ConfigMgr.h"
#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/journey/JourneyProgress.h"

namespace {
const char* BgStateName(BgState state) {
    switch (state) {
        case BgState::UnFinish:
            return "UnFinish";
        case BgState::Selected:
            return "Selected";
        case BgState::UnSelected:
            return "UnSelected";
    }
    // Reached only by a value outside the enum, as the cases cover all its names.
    return "?";
}
}  // namespace

// The target itself must be passed: with target 20, level 20 is still UnFinish and level 21
// unlocks. The lock is tested first, so even the selected background shows as locked below that.
BgState UI_JourneyBgCell::StateFor(int target, int level, int bgId, int selectedBgIndex) {
    if (target >= level) return BgState::UnFinish;
    return bgId == selectedBgIndex ? BgState::Selected : BgState::UnSelected;
}

// Turns a tag's distance from the row's top into a fill measured from the bottom. In a row 200
// high with the down tag at -150 and the up tag at -50, level == target gives (200 - 150) / 200 =
// 0.25 and the next level gives 0.75. Beyond that the row is full, and below the target it is
// empty.
float UI_JourneyBgCell::ProgressFor(int level, int target, float rowHeight, float downTagY,
                                    float upTagY) {
    // A row without height would divide by zero, so it is simply full or empty.
    if (rowHeight <= 0) return level > target ? 1.0f : 0.0f;
    if (level == target) return (rowHeight - std::fabs(downTagY)) / rowHeight;
    if (level == target + 1) return (rowHeight - std::fabs(upTagY)) / rowHeight;
    return level > target + 1 ? 1.0f : 0.0f;
}

int UI_JourneyBgCell::BgId() const {
    const JourneyItemData* data = cellData();
    return data ? data->config.GetBgIndex() : 0;
}

// BgId and UpdateBg read the row through cellData rather than the parameter, so the base call has
// to come first.
void UI_JourneyBgCell::UpdateContent(JourneyItemData& data) {
    BaseCell::UpdateContent(data);
    const int level = DataMgr::GetLevel();
    const float downY = _rtDownTag ? _rtDownTag->anchoredPosition().y : 0;
    const float upY = _rtUpTag ? _rtUpTag->anchoredPosition().y : 0;
    JourneyProgress::Show(this, data.index,
                          ProgressFor(level, data.targetLevel, data.height(), downY, upY),
                          data.height(), _imgFgProgress, _rtMeTag);
    const int bgId = BgId();
    if (ConfigMgr* config = ConfigMgr::Instance(); config && _lbName) {
        // An id without a config entry clears the name, so a reused cell does not keep the
        // previous row's text.
        auto it = config->homeBgDict.find(bgId);
        _lbName->SetText(it != config->homeBgDict.end() ? it->second.name : "");
    }
    if (_lbDesc) _lbDesc->SetText(eng::StrFormat("通过第{0}关解锁.", data.targetLevel));
    if (SpriteMgr* sprites = SpriteMgr::Instance(); sprites && _rawImage) {
        // The sprite may arrive after the image is gone, so the callback holds a weak handle and
        // checks it.
        eng::Weak<eng::Image> image(_rawImage);
        sprites->AsyncHomeBgThumb(bgId, [image](eng::SpritePtr sprite) {
            if (eng::Image* img = image.Get()) img->SetSprite(std::move(sprite));
        });
    }
    UserItemMgr* items = UserItemMgr::Instance();
    UpdateBg(items ? items->GetBgIndex() : 0);
}

// Called both from UpdateContent and from the change event, so it takes the selected id as an
// argument and works out everything else again.
void UI_JourneyBgCell::UpdateBg(int selectedBgIndex) {
    const JourneyItemData* data = cellData();
    // The event can reach an enabled cell that has no row yet.
    if (!data) return;
    const int level = DataMgr::GetLevel();
    _bgState = StateFor(data->targetLevel, level, BgId(), selectedBgIndex);
    if (_imgContent) _imgContent->SetSprite(data->targetLevel < level ? _spFinished : _spUnFinish);
    UpdateUI();
}

// Sets each part on or off explicitly in every state, because a reused cell still carries the look
// of its last row. The description is the unlock hint, so it shows only while locked.
void UI_JourneyBgCell::UpdateUI() {
    bool use = false, used = false;
    switch (_bgState) {
        case BgState::UnSelected:
            use = true;
            break;
        case BgState::Selected:
            used = true;
            break;
        case BgState::UnFinish:
            break;
        default:
            throw std::logic_error(
                eng::StrFormat("未实现的 _bgState:{0}", static_cast<int>(_bgState)));
    }
    const bool locked = _bgState == BgState::UnFinish;
    if (_objBtnUse) _objBtnUse->SetActive(use);
    if (_objBtnAlreadyUsed) _objBtnAlreadyUsed->SetActive(used);
    if (_objLocker) _objLocker->SetActive(locked);
    if (_objImgMask) _objImgMask->SetActive(locked);
    if (_lbDesc) _lbDesc->gameObject()->SetActive(locked);
}

void UI_JourneyBgCell::Btn_Click() {
    // Only an unlocked background that is not in use can be chosen. Other clicks are logged and
    // change nothing.
    if (_bgState != BgState::UnSelected) {
        MyLog::Info(eng::StrFormat("===> maybe state error! _bgState:{0}", BgStateName(_bgState)));
        return;
    }
    SoundMgr::Click();
    // Every background row and the home page hear the change.
    if (UserItemMgr* items = UserItemMgr::Instance()) items->SetBgIndex(BgId());
    _bgState = BgState::Selected;
    UpdateUI();
}

void UI_JourneyBgCell::OnEnable() {
    // The handler captures this, so the token is kept for OnDisable to remove it. Without that,
    // the event could call into a disabled or destroyed cell.
    if (UserItemMgr* items = UserItemMgr::Instance())
        _bgToken = items->OnBgChangedEvent.Add([this](int bg) { UpdateBg(bg); });
}

void UI_JourneyBgCell::OnDisable() {
    if (UserItemMgr* items = UserItemMgr::Instance()) items->OnBgChangedEvent.Remove(_bgToken);
    _bgToken = 0;
}

void UI_JourneyBgCell::Describe(eng::ComponentFields& f) {
    f.Add("_spUnFinish", &UI_JourneyBgCell::_spUnFinish);
    f.Add("_spFinished", &UI_JourneyBgCell::_spFinished);
    f.Add("_imgContent", &UI_JourneyBgCell::_imgContent);
    f.Add("_lbName", &UI_JourneyBgCell::_lbName);
    f.Add("_lbDesc", &UI_JourneyBgCell::_lbDesc);
    f.Add("_rawImage", &UI_JourneyBgCell::_rawImage);
    f.Add("_objBtnUse", &UI_JourneyBgCell::_objBtnUse);
    f.Add("_objBtnAlreadyUsed", &UI_JourneyBgCell::_objBtnAlreadyUsed);
    f.Add("_objLocker", &UI_JourneyBgCell::_objLocker);
    f.Add("_objImgMask", &UI_JourneyBgCell::_objImgMask);
    f.Add("_imgFgProgress", &UI_JourneyBgCell::_imgFgProgress);
    f.Add("_rtUpTag", &UI_JourneyBgCell::_rtUpTag);
    f.Add("_rtDownTag", &UI_JourneyBgCell::_rtDownTag);
    f.Add("_rtMeTag", &UI_JourneyBgCell::_rtMeTag);
    f.Method("Btn_Click", &UI_JourneyBgCell::Btn_Click);
}
