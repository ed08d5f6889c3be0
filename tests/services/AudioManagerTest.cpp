/*
 * Runs an AudioManager on a recorder that notes each start and stop of a source, and checks which
 * sources sound, when, at what pitch and at what gain. The fixture makes the manager from a future
 * sound set and then a DataManager; LoadPlayerData passes the player's switches on through an
 * event, and until then the manager plays nothing. Time moves only when a test calls Step, so
 * delays and loops are checked by counting frames. A second fixture holds the sound set back to
 * test requests that come before it is made.
 */
#include "services/AudioManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../platform/audio/AudioTestSupport.h"
#include "art/sound/SoundSet.h"
#include "data/DataManager.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSource.h"

namespace vel {
namespace {

using Kind = AudioRecord::Kind;

class AudioManagerTest : public test::AudioFrameFixture {
 protected:
  void SetUp() override {
    AudioFrameFixture::SetUp();
    MakeManager(SoundSet::SharedWhenMade());
  }

  // Takes the future as a parameter so that a derived fixture can wake the manager on a set that
  // is not ready yet. The fixed seed makes the drawn variants and pitches the same in each run.
  void MakeManager(std::shared_future<const SoundSet*> sounds) {
    Random::Seed(7);
    // As the loading scene does: sources first, then the manager wakes.
    SceneObject& object = SceneObject::Create("AudioManager");
    // The object is inactive while the component is added, so the manager does not wake before
    // PrepareSources has run.
    object.SetActive(false);
    audio = &object.AddComponent<AudioManager>();
    audio->PrepareSources(std::move(sounds));
    object.SetActive(true);
    data = &SceneObject::Create("DataManager").AddComponent<DataManager>();
  }

  // The player data arrives with these switches.
  void LoadPlayerData(bool music, bool sound) {
    // The switches must be written before the event is raised, since the manager takes their
    // values when it hears it.
    data->SetSettingsMusicEnabled(music);
    data->SetSettingsSoundEnabled(sound);
    DataManager::OnDataManagerInitialized.Raise();
  }

  // An empty name asks for the plays of all sources.
  std::vector<AudioRecord> Plays(const std::string& voice = {}) { return Recorder().Plays(voice); }

  AudioManager* audio = nullptr;
  DataManager* data = nullptr;
};

// PlaySound has no source for these ids; the combo sounds are reached through PlayPowerupCombo
// instead.
const std::vector<SOUND> SILENT = {SOUND::NONE,    SOUND::CAMERA,        SOUND::COIN_HIT_COUNTER,
                                   SOUND::GIFT,    SOUND::BUTTON_TOGGLE, SOUND::BUY_ITEM,
                                   SOUND::ERROR,   SOUND::COMBO_1,       SOUND::COMBO_2,
                                   SOUND::COMBO_3, SOUND::COMBO_4,       SOUND::COMBO_5};

// Relies on the ids running from 0 to YELL without a gap; a sound added after YELL would not be
// covered.
std::vector<SOUND> EverySound() {
  std::vector<SOUND> all;
  for (int id = 0; id <= static_cast<int>(SOUND::YELL); ++id) all.push_back(static_cast<SOUND>(id));
  return all;
}

TEST_F(AudioManagerTest, NothingIsHeardBeforeThePlayerDataIsLoaded) {
  EXPECT_FALSE(audio->musicEnabled);
  EXPECT_FALSE(audio->soundEnabled);
  for (SOUND sound : EverySound()) audio->PlaySound(sound);
  audio->PlayPowerupCombo(3, true);
  audio->PlayMusic(MUSIC::TRACK_1, 0);
  // A frame passes before the check, so a request that was merely put off would show up too.
  Step();
  EXPECT_TRUE(Plays().empty());
  EXPECT_EQ(nullptr, audio->activeMusic);
}

TEST_F(AudioManagerTest, PlayerDataSetsTheSwitchesButStartsNoMusic) {
  struct Case {
    bool music, sound;
  };
  // One manager hears all four events in turn, so each switch is seen going off as well as on:
  // music goes on, off, on, off.
  for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(::testing::Message() << "music " << c.music << ", sound " << c.sound);
    LoadPlayerData(c.music, c.sound);
    EXPECT_EQ(c.music, audio->musicEnabled);
    EXPECT_EQ(c.sound, audio->soundEnabled);
    EXPECT_TRUE(Plays("musicTrack1").empty());
  }
  // Once disabled, the manager no longer listens.
  audio->SetEnabled(false);
  // The last case left the music off, so the switch staying false shows that this event was not
  // heard.
  LoadPlayerData(true, true);
  EXPECT_FALSE(audio->musicEnabled);
}

TEST_F(AudioManagerTest, MusicPlaysOnlyThroughSetMusic) {
  LoadPlayerData(true, true);
  audio->PlayMusic(MUSIC::NONE, 0);
  EXPECT_TRUE(Plays("musicTrack1").empty());

  // Turning the switch on also starts the track; no PlayMusic call is needed.
  audio->SetMusic(true);
  ASSERT_EQ(1u, Plays("musicTrack1").size());
  EXPECT_EQ(audio->musicTrack1, audio->activeMusic);
  EXPECT_TRUE(audio->musicTrack1->IsPlaying());

  audio->SetMusic(false);
  EXPECT_FALSE(audio->musicEnabled);
  EXPECT_FALSE(audio->musicTrack1->IsPlaying());
  EXPECT_EQ(nullptr, audio->activeMusic);
  audio->PlayMusic(MUSIC::TRACK_1, 0);  // music off: nothing
  EXPECT_EQ(1u, Plays("musicTrack1").size());

  audio->SetMusic(true);
  // 22050 samples at 44100 per second make the delay of 0.5 seconds. This is the third play, after
  // one for each SetMusic(true).
  audio->PlayMusic(MUSIC::TRACK_1, 22050);  // restarts, half a second of samples later
  const auto plays = Plays("musicTrack1");
  ASSERT_EQ(3u, plays.size());
  EXPECT_DOUBLE_EQ(0.5, plays.back().delay);
  EXPECT_TRUE(audio->musicTrack1->Loop());
}

TEST_F(AudioManagerTest, EachSoundPlaysItsOwnSourceAndSilentIdsPlayNothing) {
  LoadPlayerData(false, true);
  struct Case {
    SOUND sound;
    std::string voice;  // the source's name; variants add "_<n>"
  };
  const Case cases[] = {
      {SOUND::BUTTON_CLICK, "soundfxButtonClick"},
      {SOUND::BACK_BUTTON_CLICK, "soundfxBackButtonClick"},
      {SOUND::SCROLLVIEW_TICK, "soundfxScrollViewTick"},
      {SOUND::COUNTDOWN, "soundfxCountdown"},
      {SOUND::COIN_PICKUP, "soundfxCoin"},
      {SOUND::EXPLOSION, "soundfxExplosion"},
      {SOUND::POPUP_APPEAR, "soundfxPopupAppear"},
      {SOUND::POPUP_DISAPPEAR, "soundfxPopupDisappear"},
      {SOUND::HIGHSCORE, "soundfxHighscore"},
      {SOUND::SCORE, "soundfxScore"},
      {SOUND::WHOOSH, "soundfxWoosh_"},
      {SOUND::TRAFFIC, "soundfxTraffic"},
      {SOUND::PLAYER_HIT_GROUND, "soundfxPlayerHitGround"},
      {SOUND::DRONE, "soundfxDrone"},
      {SOUND::PICKUP_ITEM, "soundfxPickupItem"},
      {SOUND::PLAYER_HIT_WATER, "soundfxPlayerHitWater"},
      {SOUND::PLAYER_HIT_CAR, "soundfxPlayerHitCar_"},
      {SOUND::CREAK, "soundfxBridgeCreak_"},
      {SOUND::FIRE, "soundfxFire"},
      {SOUND::POWERUP_PICKUP, "soundfxPickupPowerup"},
      {SOUND::YELL, "soundfxYells_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.voice);
    Recorder().ClearRecords();
    audio->PlaySound(c.sound);
    const auto plays = Plays();
    ASSERT_EQ(1u, plays.size());
    // A trailing underscore marks a prefix, because the variant is drawn at random. rfind with
    // position 0 can match only at the start, so it gives 0 for a variant of this sound and npos
    // otherwise.
    if (c.voice.back() == '_') {
      EXPECT_EQ(0u, plays[0].voice.rfind(c.voice, 0)) << plays[0].voice;
    } else {
      EXPECT_EQ(c.voice, plays[0].voice);
    }
  }
  Recorder().ClearRecords();
  // Neither playing, even with the check for a running source, nor stopping may leave a record for
  // these ids, so the whole list is checked and not just the plays.
  for (SOUND sound : SILENT) {
    audio->PlaySound(sound, 0, true);
    audio->StopSound(sound);
  }
  EXPECT_TRUE(Recorder().Records().empty());
}

TEST_F(AudioManagerTest, TrafficWithCheckIfPlayingRestartsTheLoopInsteadOfDoublingIt) {
  LoadPlayerData(false, true);
  audio->PlaySound(SOUND::TRAFFIC);
  Step(60);
  Recorder().ClearRecords();
  audio->PlaySound(SOUND::TRAFFIC, 0, true);
  const auto& records = Recorder().Records();
  // Exactly a stop and then a play: without the stop, two copies of the loop would sound together.
  ASSERT_EQ(2u, records.size());
  EXPECT_EQ(Kind::STOP, records[0].kind);
  EXPECT_EQ(Kind::PLAY, records[1].kind);
  EXPECT_EQ("soundfxTraffic", records[1].voice);
  Step(60 * 20);  // a loop: still going long after its clip's length
  EXPECT_EQ(std::vector<std::string>{"soundfxTraffic"}, Recorder().Sounding());
}

TEST_F(AudioManagerTest, SoundOffStopsTheTrafficAndOnStartsItAgainAtOnce) {
  LoadPlayerData(false, true);
  audio->PlaySound(SOUND::TRAFFIC);
  audio->SetSound(false);
  EXPECT_FALSE(audio->soundfxTraffic->IsPlaying());
  audio->PlaySound(SOUND::BUTTON_CLICK);
  audio->PlayPowerupCombo(2, true);
  // The click, the combo and its explosion, all asked for with the sound off, must add nothing to
  // the count.
  EXPECT_EQ(1u, Plays().size());  // only the first traffic play

  // The clock is read before the switch goes on, so equal times prove that the traffic restarts in
  // the same frame rather than on a later one.
  const double now = Recorder().Now();
  audio->SetSound(true);
  const auto plays = Plays("soundfxTraffic");
  ASSERT_EQ(2u, plays.size());
  EXPECT_DOUBLE_EQ(now, plays.back().time);
  EXPECT_DOUBLE_EQ(0.0, plays.back().delay);
  EXPECT_TRUE(audio->soundfxTraffic->IsPlaying());
}

TEST_F(AudioManagerTest, ComboLevelPicksItsSourceAndACrashAddsTheExplosion) {
  LoadPlayerData(false, true);
  struct Case {
    int level;
    const char* voice;  // null: no combo source
  };
  // The source number is the level plus one and stops at 6: level 4 gives combo 5, while 5 and 7
  // both give 6. A negative level has no combo source, yet a crash still adds the explosion, which
  // comes after any combo sound.
  const Case cases[] = {{0, "soundfxCombo_1"}, {1, "soundfxCombo_2"}, {4, "soundfxCombo_5"},
                        {5, "soundfxCombo_6"}, {7, "soundfxCombo_6"}, {-1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    for (bool crash : {false, true}) {
      Recorder().ClearRecords();
      audio->PlayPowerupCombo(c.level, crash);
      std::vector<std::string> expected;
      if (c.voice) expected.push_back(c.voice);
      if (crash) expected.push_back("soundfxExplosion");
      EXPECT_EQ(expected, PlayedVoices());
    }
  }
}

TEST_F(AudioManagerTest, ScoreAndExplosionVaryInPitchWithinTheirRangeAndOthersDoNot) {
  LoadPlayerData(false, true);
  // Each pass plays the explosion twice, once directly and once through the crash, so both ways of
  // starting it are held to the pitch range.
  for (int i = 0; i < 200; ++i) {
    audio->PlaySound(SOUND::SCORE, 0, true);
    audio->PlaySound(SOUND::EXPLOSION);
    audio->PlayPowerupCombo(1, true);
    audio->PlaySound(SOUND::COIN_PICKUP);
  }
  for (const char* voice : {"soundfxScore", "soundfxExplosion"}) {
    SCOPED_TRACE(voice);
    std::set<float> pitches;
    for (const AudioRecord& play : Plays(voice)) {
      EXPECT_GE(play.pitch, 0.9f);
      EXPECT_LT(play.pitch, 1.1f);
      pitches.insert(play.pitch);
    }
    // Staying in range is not enough, as a constant pitch would pass that. There must be many
    // different values, reaching into the lowest and the highest quarter of 0.9 to 1.1.
    EXPECT_GT(pitches.size(), 100u);
    EXPECT_LT(*pitches.begin(), 0.95f);
    EXPECT_GT(*pitches.rbegin(), 1.05f);
  }
  for (const AudioRecord& play : Plays("soundfxCoin")) EXPECT_FLOAT_EQ(1.0f, play.pitch);
}

TEST_F(AudioManagerTest, VariantsAreChosenFromTheSeededRandomSource) {
  LoadPlayerData(false, true);
  auto draw = [&] {
    // Seeding again before each round makes the second round draw the same variants as the first.
    Random::Seed(99);
    Recorder().ClearRecords();
    for (int i = 0; i < 60; ++i) audio->PlaySound(SOUND::PLAYER_HIT_CAR);
    return PlayedVoices();
  };
  const auto first = draw();
  EXPECT_EQ(first, draw());
  const std::set<std::string> used(first.begin(), first.end());
  // Sixty draws from this seed must reach every variant at least once, so none is left out of the
  // choice.
  EXPECT_EQ(audio->soundfxPlayerHitCar.size(), used.size());
}

TEST_F(AudioManagerTest, DelayedSoundsStartLaterAndStopSoundStopsEveryVariant) {
  LoadPlayerData(false, true);
  audio->PlaySound(SOUND::HIGHSCORE, 0.5f);
  audio->PlaySound(SOUND::YELL, 0.5f);
  EXPECT_TRUE(Recorder().Sounding().empty());
  // 31 frames of a sixtieth of a second are about 0.517 seconds, just past the delay of 0.5, so
  // both sounds have begun.
  Step(31);
  EXPECT_EQ(2u, Recorder().Sounding().size());
  for (const AudioRecord& play : Plays()) EXPECT_FLOAT_EQ(0.5f, static_cast<float>(play.delay));

  audio->PlaySound(SOUND::DRONE);
  audio->PlaySound(SOUND::FIRE);
  audio->StopSound(SOUND::DRONE);
  audio->StopSound(SOUND::FIRE);
  // The test does not know which yell was drawn, so StopSound has to silence them all. The
  // highscore sound is never stopped and must be the only one left.
  audio->StopSound(SOUND::YELL);
  EXPECT_FALSE(audio->soundfxDrone->IsPlaying());
  EXPECT_FALSE(audio->soundfxFire->IsPlaying());
  for (AudioSource* yell : audio->soundfxYells) EXPECT_FALSE(yell->IsPlaying());
  EXPECT_EQ(std::vector<std::string>{"soundfxHighscore"}, Recorder().Sounding());
}

TEST_F(AudioManagerTest, InitSwitchesTheMixerToTheNormalSnapshotAtOnce) {
  EXPECT_TRUE(audio->initialized);
  EXPECT_FALSE(Audio::Mixer().InTransition());
  const MixerSnapshot& normal = SoundSet::Shared().normal;
  // A group's gain is the snapshot's master volume times its own volume, which also shows that the
  // player's volumes do not lower it at this point.
  EXPECT_FLOAT_EQ(normal.masterVolume * normal.musicVolume, Audio::Mixer().GroupGain(MixerGroup::MUSIC));
  EXPECT_FLOAT_EQ(normal.masterVolume * normal.effectsVolume, Audio::Mixer().GroupGain(MixerGroup::EFFECTS));
}

TEST_F(AudioManagerTest, EachVolumeScalesItsOwnGroupFromItsSquareAndIsClamped) {
  LoadPlayerData(true, true);
  // These are the reference for full volume; the first case, 100 percent with a gain of 1,
  // confirms that they are.
  const float fullEffects = Audio::Mixer().GroupGain(MixerGroup::EFFECTS);
  const float fullMusic = Audio::Mixer().GroupGain(MixerGroup::MUSIC);
  struct Case {
    int percent, kept;
    float gain;
  };
  // The gain is the square of the volume as a fraction: 50 percent gives 0.5 * 0.5 = 0.25, and 10
  // percent gives 0.01. Values outside the range are clamped before they are kept, so -20 becomes
  // 0 and 150 becomes 100.
  for (const Case c : {Case{100, 100, 1}, Case{50, 50, 0.25f}, Case{10, 10, 0.01f}, Case{0, 0, 0},
                       Case{-20, 0, 0}, Case{150, 100, 1}}) {
    SCOPED_TRACE(c.percent);
    Recorder().ClearRecords();
    audio->SetSoundVolume(c.percent);
    audio->SetMusicVolume(100);
    EXPECT_EQ(c.kept, audio->soundVolume);
    audio->PlaySound(SOUND::COIN_PICKUP);
    audio->PlayMusic(MUSIC::TRACK_1);
    EXPECT_FLOAT_EQ(fullEffects * c.gain, Plays("soundfxCoin").back().gain);
    EXPECT_FLOAT_EQ(fullMusic, Plays("musicTrack1").back().gain) << "the sound volume leaves the music alone";

    // The same check with the roles swapped: the effects go back to full while the music takes the
    // case's volume.
    audio->SetSoundVolume(100);
    audio->SetMusicVolume(c.percent);
    EXPECT_EQ(c.kept, audio->musicVolume);
    audio->PlaySound(SOUND::COIN_PICKUP);
    audio->PlayMusic(MUSIC::TRACK_1);
    EXPECT_FLOAT_EQ(fullEffects, Plays("soundfxCoin").back().gain);
    EXPECT_FLOAT_EQ(fullMusic * c.gain, Plays("musicTrack1").back().gain);
  }
}

TEST_F(AudioManagerTest, TheSwitchesStillMuteAtFullVolumeAndAVolumeDoesNotUnmute) {
  LoadPlayerData(false, false);
  // Volume and switch are separate: setting a volume must not touch soundEnabled or musicEnabled.
  audio->SetSoundVolume(100);
  audio->SetMusicVolume(100);
  audio->PlaySound(SOUND::COIN_PICKUP);
  audio->PlayMusic(MUSIC::TRACK_1);
  EXPECT_TRUE(Plays().empty());
  EXPECT_FALSE(audio->soundEnabled);
  EXPECT_FALSE(audio->musicEnabled);
}

TEST_F(AudioManagerTest, ThePlayerDataBringsItsVolumes) {
  // Two different volumes, so that mixing up the groups would show: 30 gives a gain of 0.09 and 70
  // gives 0.49. They are set before the event that hands them over.
  data->SetSettingsMusicVolume(30);
  data->SetSettingsSoundVolume(70);
  LoadPlayerData(true, true);
  EXPECT_EQ(30, audio->musicVolume);
  EXPECT_EQ(70, audio->soundVolume);
  EXPECT_FLOAT_EQ(AudioManager::VolumeGain(30), Audio::Mixer().PlayerVolume(MixerGroup::MUSIC));
  EXPECT_FLOAT_EQ(AudioManager::VolumeGain(70), Audio::Mixer().PlayerVolume(MixerGroup::EFFECTS));
}

// The set is still being made on its worker when the game starts.
class AudioManagerLateSetTest : public AudioManagerTest {
 protected:
  // Calls the base of AudioManagerTest directly, because AudioManagerTest::SetUp would make the
  // manager with the shared set's own future instead of this unfulfilled one.
  void SetUp() override {
    AudioFrameFixture::SetUp();
    MakeManager(making.get_future().share());
  }
  void TearDown() override {
    // A std::thread destroyed while still joinable ends the program, so the worker is joined here,
    // also when an assertion has cut the test short.
    if (maker.joinable()) maker.join();
    AudioManagerTest::TearDown();
  }
  void FinishMakingSoon() {
    maker = std::thread([this] {
      // The pause gives the test time to ask for its sound before the set arrives. The value has
      // to come from another thread, as the test's own thread is waiting inside PlaySound.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      making.set_value(&SoundSet::Shared());
    });
  }

  std::promise<const SoundSet*> making;
  std::thread maker;
};

// Asked for before the set is made, a sound waits for it and plays as it would
// have: its own clip, looping as its kind does; a variant is drawn as always,
// and the music's clip comes with the set.
TEST_F(AudioManagerLateSetTest, ASoundAskedForBeforeTheSetIsMadeWaitsAndPlaysItsOwnClip) {
  LoadPlayerData(true, true);
  EXPECT_TRUE(Plays().empty()) << "the switches alone play nothing";
  // Has to come before the first PlaySound, which would otherwise wait for a value that no one
  // sets.
  FinishMakingSoon();
  audio->PlaySound(SOUND::TRAFFIC);
  const SoundSet& set = SoundSet::Shared();
  ASSERT_EQ(1u, Plays("soundfxTraffic").size());
  EXPECT_EQ(set.traffic.clip, audio->soundfxTraffic->Clip());
  EXPECT_TRUE(audio->soundfxTraffic->Loop());
  for (std::size_t i = 0; i < set.playerHitCar.size(); ++i)
    EXPECT_EQ(set.playerHitCar[i].clip, audio->soundfxPlayerHitCar[i]->Clip());
  audio->PlayMusic(MUSIC::TRACK_1);
  EXPECT_EQ(set.musicTrack1.get().clip, audio->musicTrack1->Clip());
  // After 20 seconds of frames both must still sound, which holds only if the traffic and the
  // music loop.
  Step(60 * 20);
  EXPECT_EQ((std::vector<std::string>{"soundfxTraffic", "musicTrack1"}), Recorder().Sounding());
}

}  // namespace
}  // namespace vel
