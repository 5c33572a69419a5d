#pragma once
// The boot object's services, bound to a loaded save as at data ready.
#include "AppFixture.h"
#include "config/ConfigMgr.h"
#include "core/EventMgr.h"
#include "data/BadgeMgr.h"
#include "data/EmailMgr.h"
#include "data/EndlessMgr.h"
#include "data/PowerMgr.h"
#include "data/RacingMgr.h"
#include "data/SavingPotMgr.h"
#include "data/UserItemMgr.h"
#include "platform/HeadMgr.h"

class ServicesTest : public AppTest {
  protected:
    void SetUp() override {
        DataMgr::Init();
        auto* boot = eng::GameObject::Create("DontDestroy");
        events = boot->AddComponent<EventMgr>();
        config = boot->AddComponent<ConfigMgr>();
        items = boot->AddComponent<UserItemMgr>();
        badge = boot->AddComponent<BadgeMgr>();
        power = boot->AddComponent<PowerMgr>();
        mail = boot->AddComponent<EmailMgr>();
        heads = boot->AddComponent<HeadMgr>();
        racing = boot->AddComponent<RacingMgr>();
        endless = boot->AddComponent<EndlessMgr>();
        pot = boot->AddComponent<SavingPotMgr>();
    }
    // The managers in the order of the login's data-ready step.
    void DataReady() {
        items->Init();
        badge->Init();
        power->Init();
        endless->Init();
        pot->Init();
    }
    GameData& data() { return DataMgr::GameData(); }

    EventMgr* events = nullptr;
    ConfigMgr* config = nullptr;
    UserItemMgr* items = nullptr;
    BadgeMgr* badge = nullptr;
    PowerMgr* power = nullptr;
    EmailMgr* mail = nullptr;
    HeadMgr* heads = nullptr;
    RacingMgr* racing = nullptr;
    EndlessMgr* endless = nullptr;
    SavingPotMgr* pot = nullptr;
};
