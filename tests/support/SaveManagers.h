#pragma once
// Mixed into a fixture: the managers the login binds to the loaded save at
// data ready, added to the boot object by AddSaveManagers and bound by
// DataReady in the login's order.
#include "data/BadgeMgr.h"
#include "data/EndlessMgr.h"
#include "data/PowerMgr.h"
#include "data/SavingPotMgr.h"
#include "data/UserItemMgr.h"
#include "engine/core/GameObject.h"

class SaveManagers {
  protected:
    void AddSaveManagers(eng::GameObject* boot) {
        items = boot->AddComponent<UserItemMgr>();
        badge = boot->AddComponent<BadgeMgr>();
        power = boot->AddComponent<PowerMgr>();
        endless = boot->AddComponent<EndlessMgr>();
        pot = boot->AddComponent<SavingPotMgr>();
    }
    void DataReady() {
        items->Init();
        badge->Init();
        power->Init();
        endless->Init();
        pot->Init();
    }

    UserItemMgr* items = nullptr;
    BadgeMgr* badge = nullptr;
    PowerMgr* power = nullptr;
    EndlessMgr* endless = nullptr;
    SavingPotMgr* pot = nullptr;
};
