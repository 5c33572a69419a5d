/*
 * Plays looping background music on one audio source and one-shot effects on another, with clips
 * fetched through AssetRefMgrString. InitSoundMgr starts the music once its clip arrives; PlayBGM
 * and StopBGM then only change its volume. Their last call is kept in mWillPlay, so either may
 * come before the clip has loaded. Effects check the sound switch on each request, and only
 * ResumeMusicIfNeed reads the music switch.
 */
#include "assets/SoundMgr.h"

#include "assets/AssetRefMgrString.h"
#include "core/MyBehaviourExt.h"
#include "data/DataMgr.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace {
bool SoundOn() {
    // Without a data manager sound counts as on, whereas music below counts as off.
    return !DataMgr::Instance() || DataMgr::GameData().sound;
}
bool MusicOn() {
    return DataMgr::Instance() && DataMgr::GameData().music;
}
}  // namespace

SoundMgr::SoundMgr() {
    sInstance = this;
}

SoundMgr::~SoundMgr() {
    if (sInstance == this) sInstance = nullptr;
}

void SoundMgr::RegisterAudioLoader() {
    eng::AssetCatalog* catalog = AssetRefMgrString::Catalog();
    if (!catalog) return;
    catalog->RegisterLoader(
        ".wav",
        [](const std::string& path, const std::string&,
           std::vector<std::string>&) -> eng::AssetPtr { return eng::AudioClip::Load(path); });
}

void SoundMgr::Describe(eng::ComponentFields& f) {
    f.Add("m_GameMusicPlayer", &SoundMgr::m_GameMusicPlayer);
    f.Add("m_SoundPlayer", &SoundMgr::m_SoundPlayer);
    f.Add("fx_BgmGame", &SoundMgr::fx_BgmGame);
    f.Add("fx_ButtonClick", &SoundMgr::fx_ButtonClick);
    f.Add("fx_FrozenBroken", &SoundMgr::fx_FrozenBroken);
    f.Add("fx_FrozenTimer", &SoundMgr::fx_FrozenTimer);
    f.Add("fx_Scissors", &SoundMgr::fx_Scissors);
    f.Add("fx_Vacuum", &SoundMgr::fx_Vacuum);
    f.Add("fx_Boom", &SoundMgr::fx_Boom);
    f.Add("fx_BoxUp", &SoundMgr::fx_BoxUp);
    f.Add("fx_BoxDown", &SoundMgr::fx_BoxDown);
    f.Add("fx_BoxBroken", &SoundMgr::fx_BoxBroken);
    f.Add("fx_LinkBroken", &SoundMgr::fx_LinkBroken);
    f.Add("fx_DoorMove", &SoundMgr::fx_DoorMove);
    f.Add("fx_BuySuccess", &SoundMgr::fx_BuySuccess);
    f.Add("fx_Key", &SoundMgr::fx_Key);
    f.Add("fx_Hammer", &SoundMgr::fx_Hammer);
    f.Add("fx_MissileBoom", &SoundMgr::fx_MissileBoom);
    f.Add("fx_MissileFly", &SoundMgr::fx_MissileFly);
    f.Add("fx_Win", &SoundMgr::fx_Win);
    f.Add("fx_Fail", &SoundMgr::fx_Fail);
    f.Add("fx_GetCoin", &SoundMgr::fx_GetCoin);
    f.Add("fx_WoodBroken", &SoundMgr::fx_WoodBroken);
}

void SoundMgr::InitSoundMgr() {
    auto* refs = AssetRefMgrString::Instance();
    if (!refs || fx_BgmGame.empty()) return;
    eng::Weak<SoundMgr> self(this);
    refs->GetRes(fx_BgmGame, [self](eng::AssetPtr asset) {
        auto clip = eng::AssetCast<eng::AudioClip>(asset);
        SoundMgr* mgr = self.Get();
        // The load may end after the manager is gone, or without a usable clip; musicLoaded_ then
        // stays false and the volume calls do nothing but record the wish.
        if (!mgr || !clip || !mgr->m_GameMusicPlayer) return;
        mgr->musicLoaded_ = true;
        eng::AudioSource* music = mgr->m_GameMusicPlayer;
        music->clip = clip;
        music->loop = true;
        // PlayBGM called during the load gives 1 here; with no such call the music starts muted.
        music->SetVolume(mgr->mWillPlay ? 1.0f : 0.0f);
        music->Play();
    });
}

void SoundMgr::PlayBGM() {
    mWillPlay = true;
    if (musicLoaded_ && m_GameMusicPlayer) m_GameMusicPlayer->SetVolume(1);
}

// Mutes without stopping, so the track keeps running and PlayBGM brings it back further along.
void SoundMgr::StopBGM() {
    mWillPlay = false;
    if (musicLoaded_ && m_GameMusicPlayer) m_GameMusicPlayer->SetVolume(0);
}

void SoundMgr::ResumeMusicIfNeed() {
    if (!MusicOn()) return;
    eng::Weak<SoundMgr> self(this);
    // The switch is read before the delay, not after it. The weak reference covers a manager
    // destroyed in between.
    MyBehaviourExt::DelayRun(this, 0.2f, [self] {
        if (self && self->m_GameMusicPlayer) self->m_GameMusicPlayer->Play();
    });
}

void SoundMgr::PlayEffect(const std::string& reference) {
    auto* refs = AssetRefMgrString::Instance();
    if (!SoundOn() || !refs || reference.empty()) return;
    eng::Weak<SoundMgr> self(this);
    // The first use of a clip has to load it, so that effect sounds on arrival, even if the switch
    // was turned off meanwhile. Later uses are answered from the cache at once.
    refs->GetRes(reference, [self](eng::AssetPtr asset) {
        auto clip = eng::AssetCast<eng::AudioClip>(asset);
        if (self && clip && self->m_SoundPlayer) self->m_SoundPlayer->PlayOneShot(clip);
    });
}
