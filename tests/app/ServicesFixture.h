/*
 * Loads the save first, then builds one object carrying the managers, so that a test can reach
 * them and the live record directly.
 */
#pragma once
// The boot object's services, bound to a loaded save as at data ready.
#include "AppFixture.h"
#include "config/ConfigMgr.h"
#include "core/EventMgr.h"
#include "data/EmailMgr.h"
#include "data/RacingMgr.h"
#include "platform/HeadMgr.h"
#include "support/SaveManagers.h"

class ServicesTest : public AppTest, protected SaveManagers {
  protected:
    void SetUp() override {
        DataMgr::Init();
        auto* boot = eng::GameObject::Create("DontDestroy");
        events = boot->AddComponent<EventMgr>();
        config = boot->AddComponent<ConfigMgr>();
        AddSaveManagers(boot);
        mail = boot->AddComponent<EmailMgr>();
        heads = boot->AddComponent<HeadMgr>();
        racing = boot->AddComponent<RacingMgr>();
    }
    GameData& data() { return DataMgr::GameData(); }

    // Null until SetUp has run; a derived fixture with its own SetUp must call this one before
    // using them.
    EventMgr* events = nullptr;
    ConfigMgr* config = nullptr;
    EmailMgr* mail = nullptr;
    HeadMgr* heads = nullptr;
    RacingMgr* racing = nullptr;
};
