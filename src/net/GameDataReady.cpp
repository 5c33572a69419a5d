// The login's last step: the save is settled, the managers come up.
#include "core/DontDestroy.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "core/PurchaseMgr.h"
#include "data/BadgeMgr.h"
#include "data/DataMgr.h"
#include "data/EmailMgr.h"
#include "data/EndlessMgr.h"
#include "data/PowerMgr.h"
#include "data/RacingMgr.h"
#include "data/SavingPotMgr.h"
#include "data/TempLocalData.h"
#include "data/UserItemMgr.h"
#include "platform/HeadMgr.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"

void DataMgr::OnGameDataReady() {
    MyPlatformUtils::WXInfo("OnGameDataReady begin");
    if (DontDestroy* boot = DontDestroy::Instance()) boot->gameDataReady = true;
    PlayerInfo& player = PlayerInfo::Get();
    MyPlatformUtils::KDLogin(player.openId());
    if (mGameData.registTimeMs <= 0) {
        player.isNewUser = true;
        mGameData.registTimeMs = MyTimeUtils::Now();
    }
    // In this order: energy reads the week card the items bind.
    if (UserItemMgr* items = UserItemMgr::Instance()) items->Init();
    if (BadgeMgr* badge = BadgeMgr::Instance()) badge->Init();
    if (PowerMgr* power = PowerMgr::Instance()) power->Init();
    if (EmailMgr* mail = EmailMgr::Instance()) mail->Init();
    if (HeadMgr* heads = HeadMgr::Instance()) heads->Init();
    if (EndlessMgr* endless = EndlessMgr::Instance()) endless->Init();
    if (SavingPotMgr* pot = SavingPotMgr::Instance()) pot->Init();
    // Racing last.
    if (RacingMgr* racing = RacingMgr::Instance()) racing->Init();
    MyPlatformUtils::KDReportUserSetOnGameLogin(GetLevel(), mGameData.totalWatchedVideoCount,
                                                mGameData.totalShareCount);
    if (TempLocalData::LocalGameVersion() != player.version) {
        MyLog::Info("更新到版本:" + player.version);
        TempLocalData::SetLocalGameVersion(player.version);
        TempLocalData::SetGameArchiveData("");
        MyPlatformUtils::UploadScore();
    }
    if (DontDestroy* boot = DontDestroy::Instance()) boot->GetRankAwardInfo();
    player.InitSubscribeInfo();
    // Orders paid while the game was down are delivered now that the
    // managers and the tables are up.
    if (PurchaseMgr* purchases = PurchaseMgr::Instance()) purchases->RecoverPaidOrders();
    MyPlatformUtils::WXInfo("OnGameDataReady end");
}
