/*
 * Checks the wave decoder on cut files, then the audio manager's pool of sources, its music fades
 * and the sources it lends out. Each manager test mounts a fresh folder holding one short clip and
 * starts the tweens and the manager anew. Results are read from the sources under the manager's
 * object, after time has been moved on by hand.
 */
#include "framework/audio/audio_manager.h"

#include "engine/assets/files.h"
#include "engine/assets/resources.h"
#include "engine/audio/wave.h"
#include "engine/time/time.h"
#include "framework/tween/tween_manager.h"
#include "playtest/session.h"
#include "support/testing.h"

using namespace PellixQuenby;
using namespace Testing;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

// Half a second of silence: mono, 16 bits, 256 frames a second.
const std::string kWave =
    "RIFF\x24\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\1\0\0\0\2\0\0\2\0\x10\0data\0\1\0\0"s + std::string(256, '\0');

class AudioManagerTest : public testing::Test {
protected:
    void SetUp() override {
        Files::Write(folder / "sounds/beep.wav", kWave);
        Resources::Mount(folder);
        TweenManager::Init(40, 5, 0, true);
        AudioManager::Init();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static auto Sources() { return AudioManager::Instance()->Object().GetComponentsInChildren<AudioSource>(); }
    // Volumes come in the order in which the sources are found, and the tests compare them in that
    // order.
    static std::vector<float> PlayingVolumes() {
        std::vector<float> volumes;
        for (const auto& source : Sources())
            if (source->IsPlaying()) volumes.push_back(source->Volume());
        return volumes;
    }

    std::filesystem::path folder = Playtest::MakeTemporaryFolder();
    AudioClip beep{"beep"}, waltz{"waltz"}, tango{"tango"};
};

TEST(Wave, ACutFileGivesWhatIsThereOrNothing) {
    for (size_t size = 0; size <= kWave.size(); ++size) {
        const auto samples = DecodeWave(kWave.substr(0, size));
        // The header takes 44 bytes and a sample two, so 47 bytes leave one whole sample: (47 -
        // 44) / 2 = 1.
        EXPECT_EQ(samples ? samples->data.size() : 0, size < 44 ? 0 : (size - 44) / 2);
    }
}

TEST_F(AudioManagerTest, ThePoolGrowsOnlyWhileAllItsSourcesPlay) {
    Time::SetScale(0);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 5; ++i) AudioManager::PlaySound(beep);
        // The clip lasts 0.5 s, so it still plays at 0.4 s and is over at 0.6 s, even with game
        // time stopped. Its five sources are then free for the next round; without reuse there
        // would be 15 in the end.
        RunFor(0.4f);
        EXPECT_TRUE(AudioManager::IsPlayingSound(beep));
        RunFor(0.2f);
        EXPECT_FALSE(AudioManager::IsPlayingSound(beep));
    }
    EXPECT_EQ(Sources().size(), 5u);
    AudioManager::SetIsAudioEnabled(false);
    EXPECT_FALSE(AudioManager::PlaySound(beep));
}

TEST_F(AudioManagerTest, NewMusicFadesTheOldOut) {
    AudioManager::PlayMusic(waltz);
    AudioManager::PlayMusic(tango, 0.8f);
    RunFrames(2, 0.25f);
    // Half way through its one-second fade waltz is at 0.5, while tango starts at its full 0.8.
    EXPECT_THAT(PlayingVolumes(), ElementsAre(0.5f, 0.8f));
    RunFrames(2, 0.25f);
    AudioManager::SetMusicVolume(0.5f);
    // The music volume multiplies the clip's own: 0.8 * 0.5 = 0.4. Waltz has faded out and no
    // longer counts.
    EXPECT_THAT(PlayingVolumes(), ElementsAre(0.4f));
}

TEST_F(AudioManagerTest, MusicSwitchedBackOnFadesInAndOutlivesAnEarlierFadeOut) {
    AudioManager::PlayMusic(waltz);
    AudioManager::PlayMusic(tango);
    AudioManager::SetIsMusicEnabled(false);
    EXPECT_THAT(PlayingVolumes(), ElementsAre());
    AudioManager::SetIsMusicEnabled(true);
    RunFrames(1, 0.25f);
    EXPECT_THAT(PlayingVolumes(), ElementsAre(FloatNear(0.25f, 1e-6f)));
    // Longer than the fade that tango's start set off for waltz, whose end must not stop tango.
    RunFor(2);
    EXPECT_TRUE(AudioManager::IsPlayingSound(tango));
    EXPECT_THAT(PlayingVolumes(), ElementsAre(1));
}

TEST_F(AudioManagerTest, ALentSourceIsTakenBackOnlyWhenItsBorrowerAllows) {
    const AudioCaseCustom kept = AudioManager::GetCustomSource(false), loose = AudioManager::GetCustomSource(true);
    // This frees loose, lent with true, but not kept, lent with false, which stays out until
    // StopStream gives it back.
    AudioManager::ReleaseStreams();
    EXPECT_EQ(AudioManager::GetCustomSource(true).source, loose.source);
    AudioManager::StopStream(kept);
    EXPECT_EQ(AudioManager::GetCustomSource(true).source, kept.source);
}

}  // namespace
