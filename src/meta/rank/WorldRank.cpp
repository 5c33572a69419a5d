/*
 * Drives the all-time board. Start decides from the player's level whether it is locked; if open,
 * it begins with the whole country and requests data. A single own row is kept, whichever board is
 * shown.
 */
#include "meta/rank/WorldRank.h"

#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "meta/rank/RankRules.h"
#include "net/MyHttp.h"
#include "platform/HeadMgr.h"

void WorldRank::Start() {
    const int level = DataMgr::Instance() ? DataMgr::GetLevel() : 0;
    // Level 50 is still locked and 51 is open. Without a DataMgr the level counts as 0, so the
    // board stays locked.
    _locked = level <= RankRules::kWorldRankOpenAfterLevel;
    if (_objLocked) _objLocked->SetActive(_locked);
    HideMe();
    if (_locked) {
        HideFaces();
        return;
    }
    _myProvince = HeadMgr::Instance() ? HeadMgr::Instance()->GetProvince() : std::string();
    _curProvince = HeadMgr::kWorldRankName;
    ShowProvince();
    ReqRankData();
}

void WorldRank::Post(const Choice& choice, std::function<void(bool, RankDataPtr)> callback) {
    MyHttp* http = MyHttp::Instance();
    if (!http) return callback(false, nullptr);
    http->GetWorldRankData(choice.province, std::move(callback));
}

// Boards of other provinces get null, so their replies have no slot through which to overwrite the
// stored row.
RankItemData* WorldRank::SelfRowSlot(const Choice& choice) {
    if (!RankRules::WorldKeepsSelfRow(_myProvince, choice.province)) return nullptr;
    if (!_myRankData) _myRankData.emplace();
    return &*_myRankData;
}

const RankItemData* WorldRank::ShownSelfRow() const {
    return _myRankData ? &*_myRankData : nullptr;
}

// The shown province is passed too, because the stored row outlives a switch to another board.
std::string WorldRank::PlaceText(const RankItemData& me) const {
    return RankRules::WorldPlaceText(_myProvince, _curProvince, me.rank);
}

void WorldRank::Describe(eng::ComponentFields& f) {
    RankPage::Describe(f);
    f.Add("_objLocked", &WorldRank::_objLocked);
}
