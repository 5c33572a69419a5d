/*
 * Checks how the sprite and sound managers look up, load and release their assets. Requests are
 * asynchronous: a callback or a loaded clip shows up after frames have run, so the tests step
 * frames between asking and checking. The shared refs object tells whether a key is loading or
 * cached, and the sound tests switch the live record's settings to see what the manager then asks
 * for.
 */
#include "CatalogFixture.h"
#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "engine/audio/AudioSource.h"

using SpritesAndSounds = CatalogTest;

TEST_F(SpritesAndSounds, IconsAndRepeatingArrays) {
    auto* sprites = boot->AddComponent<SpriteMgr>();
    // One SpriteMgr may exist at a time; adding a second one throws.
    EXPECT_THROW(boot->AddComponent<SpriteMgr>(), std::logic_error);
    sprites->sp_badge = eng::Sprite::FromSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' "
        "height='4'/></svg>");
    sprites->_spCoinArray = {
        eng::Sprite::FromSvg("<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>"),
        sprites->sp_badge, nullptr};
    sprites->Init();
    EXPECT_EQ(sprites->GetIconSprite(RewardID::VIP2), sprites->sp_badge);
    // Ids without a picture give null and do not throw.
    EXPECT_EQ(sprites->GetIconSprite(4002), nullptr);
    EXPECT_EQ(sprites->GetIconSprite(5000), nullptr);
    EXPECT_EQ(sprites->GetCoinSprite(4), sprites->sp_badge);  // 4 mod 3 = 1
    // 5 mod 3 = 2 picks the empty third entry, so callers can get null from the array.
    EXPECT_EQ(sprites->GetCoinSprite(5), nullptr);
    EXPECT_EQ(SpriteMgr::GetHeadIconResKey(3), "Assets/Res/textures_remote/headIcon/tx3.png");
}

TEST_F(SpritesAndSounds, UserInterfaceTexturesGoWhenALevelStarts) {
    LoadTables();
    auto* sprites = boot->AddComponent<SpriteMgr>();
    int arrived = 0;
    sprites->AsyncHeadIcon(3, [&](eng::SpritePtr s) { arrived += s ? 1 : 0; });
    sprites->AsyncHeadBorder(2, [&](eng::SpritePtr s) { arrived += s ? 1 : 0; });
    // The platform picture without an address: nothing, never a callback.
    DataMgr::Init();
    // Adding 100 makes a stray callback stand out: the total would be 102 instead of 2.
    sprites->AsyncHeadIcon(-1, [&](eng::SpritePtr) { arrived += 100; });
    Frames(2);
    EXPECT_EQ(arrived, 2);
    EXPECT_TRUE(refs->IsCached(SpriteMgr::GetHeadIconResKey(3)));
    // Releasing drops the cached textures and empties the scope, so a later request has to load
    // again.
    sprites->ReleaseUIScopeTexture2d();
    EXPECT_FALSE(refs->IsCached(SpriteMgr::GetHeadIconResKey(3)));
    EXPECT_TRUE(sprites->uiScope().empty());
    sprites->AsyncHeadIcon(3, [&](eng::SpritePtr s) { arrived += s ? 1 : 0; });
    Frames(2);
    EXPECT_EQ(arrived, 3);  // loaded again
}

TEST_F(SpritesAndSounds, MusicAndEffectsFollowTheSwitches) {
    SoundMgr::RegisterAudioLoader();
    DataMgr::Init();
    auto* sound = boot->AddComponent<SoundMgr>();
    sound->m_GameMusicPlayer = boot->AddComponent<eng::AudioSource>();
    sound->m_SoundPlayer = boot->AddComponent<eng::AudioSource>();
    const std::string clip = "sounds/fx_ButtonClick";
    sound->fx_BgmGame = clip;
    sound->fx_ButtonClick = clip;

    // Asked for and then stopped before the clip arrives: it starts muted.
    sound->InitSoundMgr();
    sound->PlayBGM();
    // Stopping sets the volume to 0 and does not cancel the load, so the clip still arrives. The
    // next PlayBGM just raises the volume.
    sound->StopBGM();
    Frames(2);
    ASSERT_TRUE(sound->musicLoaded());
    EXPECT_FLOAT_EQ(sound->m_GameMusicPlayer->volume(), 0);
    sound->PlayBGM();
    EXPECT_FLOAT_EQ(sound->m_GameMusicPlayer->volume(), 1);

    DataMgr::GameData().sound = false;
    // Effect and music share this clip. Releasing it first makes IsLoading show whether the click
    // asked for it again.
    refs->Release(clip);
    sound->PlayBtnClick();
    EXPECT_FALSE(refs->IsLoading(clip));  // nothing is even loaded
    DataMgr::GameData().sound = true;
    sound->PlayBtnClick();
    EXPECT_TRUE(refs->IsLoading(clip));
}
