#pragma once
// Background music and one-shot effects, honouring the save's music and
// sound switches. The music always plays once loaded, muted or not.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class ComponentFields;
}  // namespace eng

class SoundMgr : public eng::Component {
  public:
    SoundMgr();
    ~SoundMgr() override;
    static SoundMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "SoundMgr"; }

    // Lets the catalog read ".wav" files as audio clips (once per catalog).
    static void RegisterAudioLoader();

    void InitSoundMgr();
    void PlayBGM();
    void StopBGM();
    void ResumeMusicIfNeed();
    // Nothing while the sound switch is off; effect clips stay cached.
    void PlayEffect(const std::string& reference);

    void PlayBtnClick() { PlayEffect(fx_ButtonClick); }
    void PlayFrozenBroken() { PlayEffect(fx_FrozenBroken); }
    void PlayFrozenTimer() { PlayEffect(fx_FrozenTimer); }
    void PlayScissors() { PlayEffect(fx_Scissors); }
    void PlayVacuum() { PlayEffect(fx_Vacuum); }
    void PlayBoom() { PlayEffect(fx_Boom); }
    void PlayBoxUp() { PlayEffect(fx_BoxUp); }
    void PlayBoxDown() { PlayEffect(fx_BoxDown); }
    void PlayBoxBroken() { PlayEffect(fx_BoxBroken); }
    void PlayLinkBroken() { PlayEffect(fx_LinkBroken); }
    void PlayDoorMove() { PlayEffect(fx_DoorMove); }
    void PlayBuySuccess() { PlayEffect(fx_BuySuccess); }
    void PlayKey() { PlayEffect(fx_Key); }
    void PlayHammer() { PlayEffect(fx_Hammer); }
    void PlayMissileBoom() { PlayEffect(fx_MissileBoom); }
    void PlayMissileFly() { PlayEffect(fx_MissileFly); }
    void PlayWin() { PlayEffect(fx_Win); }
    void PlayFail() { PlayEffect(fx_Fail); }
    void PlayGetCoin() { PlayEffect(fx_GetCoin); }
    void PlayWoodBroken() { PlayEffect(fx_WoodBroken); }
    // The click sound when a sound manager runs (buttons call it).
    static void Click() {
        if (sInstance) sInstance->PlayBtnClick();
    }

    bool musicLoaded() const { return musicLoaded_; }
    bool mWillPlay = false;

    static void Describe(eng::ComponentFields& f);

    eng::AudioSource* m_GameMusicPlayer = nullptr;
    eng::AudioSource* m_SoundPlayer = nullptr;
    std::string fx_BgmGame, fx_ButtonClick, fx_FrozenBroken, fx_FrozenTimer, fx_Scissors, fx_Vacuum,
        fx_Boom, fx_BoxUp, fx_BoxDown, fx_BoxBroken, fx_LinkBroken, fx_DoorMove, fx_BuySuccess,
        fx_Key, fx_Hammer, fx_MissileBoom, fx_MissileFly, fx_Win, fx_Fail, fx_GetCoin,
        fx_WoodBroken;

  private:
    bool musicLoaded_ = false;
    static inline SoundMgr* sInstance = nullptr;
};
