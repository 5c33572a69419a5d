#pragma once
// The boot object's services, bound to a loaded save as at data ready.
#include "AppFixture.h"
#include "config/ConfigMgr.h"
#include "core/EventMgr.h"
#include "data/PowerMgr.h"
#include "data/UserItemMgr.h"

class ServicesTest : public AppTest {
  protected:
    void SetUp() override {
        DataMgr::Init();
        auto* boot = eng::GameObject::Create("DontDestroy");
        events = boot->AddComponent<EventMgr>();
        config = boot->AddComponent<ConfigMgr>();
        items = boot->AddComponent<UserItemMgr>();
        power = boot->AddComponent<PowerMgr>();
    }
    void DataReady() {
        items->Init();
        power->Init();
    }
    GameData& data() { return DataMgr::GameData(); }

    EventMgr* events = nullptr;
    ConfigMgr* config = nullptr;
    UserItemMgr* items = nullptr;
    PowerMgr* power = nullptr;
};
