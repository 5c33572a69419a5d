/*
 * Plays clips through AudioSource against two SDL drivers: one that does not exist, where
 * everything must carry on without sound, and SDL's dummy driver, which mixes without hardware.
 * UseDriver has to come before AudioDevice::Open, since the driver is chosen through an
 * environment variable. SDL_mixer's own channel count serves as an independent check on what the
 * sources report.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

const std::string kClick = LUMORO_SOURCE_DIR "/content/sounds/fx_ButtonClick.wav";
const std::string kMusic = LUMORO_SOURCE_DIR "/content/sounds/fx_BgmGame.wav";

// Opens the device with the given SDL audio driver and puts everything
// back afterwards.
class AudioTest : public EngineTest {
  protected:
    void UseDriver(const char* driver) {
        // An open device would keep its old driver, so it is closed before the variable changes.
        eng::AudioDevice::Close();
        const char* old = std::getenv("SDL_AUDIODRIVER");
        saved_ = old ? old : "";
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    void TearDown() override {
        eng::AudioDevice::Close();
        if (saved_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }
    eng::AudioSource* NewSource() {
        return eng::GameObject::Create("Sound")->AddComponent<eng::AudioSource>();
    }

  private:
    // A copy, because the pointer from getenv may stop being valid once setenv changes the
    // variable.
    std::string saved_;
};

}  // namespace

TEST_F(AudioTest, WithoutADeviceTheGameGoesOnSilentAndSaysSoOnce) {
    UseDriver("no-such-driver");
    // Capturing starts before the first Open, so the single line expected at the end covers both
    // failed opens and every call after them.
    eng::LogCapture log;
    EXPECT_FALSE(eng::AudioDevice::Open());
    EXPECT_FALSE(eng::AudioDevice::Open());
    auto clip = eng::AudioClip::Load(kClick);
    ASSERT_TRUE(clip);
    // Without a device there are no samples to play, yet the clip still knows its length.
    EXPECT_EQ(clip->chunk(), nullptr);
    EXPECT_GT(clip->length(), 0.01f);

    auto* music = NewSource();
    music->clip = eng::AudioClip::Load(kMusic);
    music->loop = true;
    music->Play();
    music->SetVolume(0);
    music->PlayOneShot(clip);
    // The source keeps its playing state with no device open, so code that asks isPlaying sees the
    // same answers as with sound.
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("silent"));
}

TEST_F(AudioTest, DummyDriverPlaysLoopingMusicAndOverlappingEffects) {
    UseDriver("dummy");
    ASSERT_TRUE(eng::AudioDevice::Open());
    auto click = eng::AudioClip::Load(kClick);
    ASSERT_TRUE(click && click->chunk());

    auto* music = NewSource();
    music->clip = eng::AudioClip::Load(kMusic);
    music->loop = true;
    music->SetVolume(0.5f);
    music->Play();
    EXPECT_TRUE(music->isPlaying());

    auto* effects = NewSource();
    effects->PlayOneShot(click);
    effects->PlayOneShot(click);
    // Given -1, Mix_Playing counts the busy channels over the whole mixer.
    EXPECT_GE(Mix_Playing(-1), 3);       // music plus two effects at once
    EXPECT_FALSE(effects->isPlaying());  // one-shots are not the source's clip

    music->gameObject()->SetActive(false);  // a disabled source falls silent
    EXPECT_FALSE(music->isPlaying());
    // Three channels less the music's one: disabling a source leaves the effects of another source
    // running.
    EXPECT_EQ(Mix_Playing(-1), 2);

    // Clips that outlive the device fall silent instead of playing freed samples.
    eng::AudioDevice::Close();
    EXPECT_EQ(click->chunk(), nullptr);
    // No check follows because returning normally is the point: the clip has lost its chunk and
    // the device is closed.
    effects->PlayOneShot(click);
}

TEST_F(AudioTest, AMissingClipIsNullAndLogged) {
    eng::LogCapture log;
    EXPECT_FALSE(eng::AudioClip::Load("/nowhere/sound.wav"));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
}
