/*
 * Builds the milestone rows of the journey map, finds the row that carries the player's marker and
 * fills the scroll list. Init works out rows and marker row at once, the list follows a frame
 * later, and the marker is placed when its row reports a tag through UpdateMePosition. The rows
 * are static, so the red point check can read them without a page. Index 0 is the highest target,
 * an order the searches here depend on.
 */
#include "meta/journey/JourneyPage.h"

#include <algorithm>
#include <string>

#include "config/ConfigMgr.h"
#include "core/MyBehaviourExt.h"
#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/journey/JourneySVController.h"

void JourneyPage::Awake() {
    sInstance = this;
}

JourneyPage::~JourneyPage() {
    // A newer page may have woken before this one is destroyed; its registration must survive.
    if (sInstance == this) sInstance = nullptr;
}

std::vector<JourneyItemData> JourneyPage::BuildRows(const std::vector<JourneyItemConfig>& fixed,
                                                    const std::vector<JourneyItemConfig>& repeating,
                                                    int level) {
    std::vector<JourneyItemData> rows;
    int target = 0, previous = 0;
    size_t next = 0;  // next repeating row
    for (int i = 0; i < kMaxRows; ++i) {
        const size_t n = static_cast<size_t>(i);
        if (n < fixed.size()) {
            const JourneyItemConfig& c = fixed[n];
            target = c.level;
            rows.emplace_back(
                c, c.IsBgReward() ? JourneyItemData::kBgHeight : JourneyItemData::kNormalHeight,
                target, target - previous);
        } else {
            // Without repeating milestones the map ends with the fixed ones.
            if (repeating.empty()) break;
            // Continues from the last fixed target: after a milestone at 50 come 60, 70 and so on,
            // each with span 10.
            target += kRepeatStep;
            rows.emplace_back(repeating[next], JourneyItemData::kNormalHeight, target,
                              target - previous);
            // The repeating table starts over after its last row.
            next = (next + 1) % repeating.size();
        }
        previous = target;
        // The row that reaches the distance is kept. At level 25 the rows end with the first
        // target of 125 or more.
        if (target - level >= kAheadLevels) break;
    }
    // Built upwards from the lowest target, but the list shows the highest on top.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

int JourneyPage::CalculateMeCellIndex(const std::vector<JourneyItemData>& rows, int level) {
    // Pairs of neighbours from the bottom up: the lower row at j, the upper at j - 1.
    for (size_t j = rows.size(); j-- > 1;) {
        const JourneyItemData& lower = rows[j];
        const JourneyItemData& upper = rows[j - 1];
        // A level equal to the upper target belongs to the next pair up. At or above the top
        // target no pair is left and the result is -1, as it is with fewer than two rows.
        if (level >= upper.targetLevel) continue;
        const int index = static_cast<int>(j);
        // Below the lowest target the marker sits on the bottom row. It also stays on the lower
        // row when the upper one is a background.
        if (level <= lower.targetLevel || upper.config.IsBgReward()) return index;
        // The nearer row wins and a tie goes to the lower: between 20 and 30, level 25 stays on 20
        // and level 26 moves to 30.
        return level <= (lower.targetLevel + upper.targetLevel) / 2 ? index : index - 1;
    }
    return -1;
}

bool JourneyPage::HasUnclaimedReward(const std::vector<JourneyItemData>& rows, int level,
                                     const std::function<bool(int target)>& claimed) {
    // Going up from the lowest target, the first one not yet passed ends the search. At level 30
    // the row for 20 counts, the row for 30 does not.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->targetLevel >= level) return false;
        if (!it->config.IsBgReward() && !claimed(it->targetLevel)) return true;
    }
    return false;
}

void JourneyPage::Init() {
    const int level = DataMgr::GetLevel();
    // Cleared first, so without a ConfigMgr the rows are empty and the marker index is -1.
    sDataSource.clear();
    if (ConfigMgr* config = ConfigMgr::Instance())
        sDataSource = BuildRows(config->journeyItems, config->journeyBgItems, level);
    _meCellIndex = CalculateMeCellIndex(sDataSource, level);
    _mePosInited = false;
    MyLog::Info(eng::StrFormat("meCellIndex:{0}", _meCellIndex));
    MyBehaviourExt::DelayOneFrameRun(this, [this] { InitSV(); });
}

void JourneyPage::InitSV() {
    if (!_svController) return;
    const int level = DataMgr::GetLevel();
    FillList(sDataSource, level);
    MyLog::Info(eng::StrFormat("===>level:{0}", level));
}

std::vector<eng::GameObject*> JourneyPage::BuildAhead() {
    ConfigMgr* config = ConfigMgr::Instance();
    if (!_svController || !config) return {};
    const int level = DataMgr::GetLevel();
    std::vector<JourneyItemData> rows =
        BuildRows(config->journeyItems, config->journeyBgItems, level);
    _meCellIndex = CalculateMeCellIndex(rows, level);
    // The marker row reports its tag to its page; this page places no marker.
    _mePosInited = true;
    FillList(std::move(rows), level);
    std::vector<eng::GameObject*> cells;
    for (BaseCell<JourneyItemData>* cell : _svController->validCells())
        cells.push_back(cell->gameObject());
    return cells;
}

void JourneyPage::FillList(std::vector<JourneyItemData> rows, int level) {
    // The controller needs the rows before it can work out a position for the level.
    _svController->Init(std::move(rows), 1.0f);
    const float position = _svController->CalculatePosition(level);
    if (_scrollRect) _scrollRect->SetNormalizedPosition({0, position});
    _svController->UpdateByPosition(position);
    if (_lbMeLevel) _lbMeLevel->SetText(std::to_string(level));
}

void JourneyPage::UpdateMePosition(eng::RectTransform* tag) {
    // Rows may report again as the list is used; the flag is set before the delay, so a second
    // report cannot queue another placement.
    if (_mePosInited || !tag) return;
    _mePosInited = true;
    // The row may be gone a frame later, hence the weak reference.
    eng::Weak<eng::RectTransform> weakTag(tag);
    MyBehaviourExt::DelayOneFrameRun(this, [this, weakTag] {
        eng::RectTransform* t = weakTag.Get();
        eng::RectTransform* content = _svController ? _svController->rtContent() : nullptr;
        if (!t || !content || !_rtMe) return;
        // The marker lies in the content, which hangs from its top edge.
        const eng::Vec3 local = content->InverseTransformPoint(t->position());
        _rtMe->SetAnchoredPosition({_rtMe->anchoredPosition().x, local.y});
    });
}

void JourneyPage::Describe(eng::ComponentFields& f) {
    f.Add("_svController", &JourneyPage::_svController);
    f.Add("_scrollRect", &JourneyPage::_scrollRect);
    f.Add("_rtMe", &JourneyPage::_rtMe);
    f.Add("_lbMeLevel", &JourneyPage::_lbMeLevel);
}
