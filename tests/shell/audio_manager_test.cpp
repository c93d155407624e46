/*
 * Runs AudioManager inside a real Engine with a NullAudio backend that records plays by clip name,
 * so the tests check counts and flags instead of sound. SetUp installs a new backend, opens a
 * scene holding one manager and steps the engine once; the tests then reach that manager through
 * AudioManager::Instance. A second scene is registered as well, for the case where another manager
 * turns up while the first is alive.
 */
#include "shell/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace {

constexpr double frame = 1.0 / 60;

// The six effects: the operation and the clip it plays.
const std::pair<const char*, const char*> effects[] = {
    {"PlayClickAudio", "click"},           {"PlayPuzzleSelectedSound", "selected"},
    {"PlayPuzzleInPlaceSound", "inPlace"}, {"PlayPuzzleDonneSound", "done"},
    {"PlayTimerTickSound", "tick"},        {"PlayWheelSnapSound", "snap"},
};

std::shared_ptr<eng::AudioClip> clip(const std::string& name) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = name;
    return c;
}

class AudioManagerTest : public ::testing::Test {
  protected:
    eng::Engine engine;
    // Borrowed: the unique_ptr goes to setAudioBackend in SetUp, so this is good only while that
    // backend stays installed.
    eng::NullAudio* sounds = nullptr;

    void SetUp() override {
        auto backend = std::make_unique<eng::NullAudio>();
        sounds = backend.get();
        eng::setAudioBackend(std::move(backend));
        // Only registered here; its builder runs when a test loads the scene, and the clip name
        // "later" tells its music from the first manager's.
        engine.registerScene("Later", [](eng::Scene& scene) { addManager(scene, "later"); });
        engine.openScene("First", [](eng::Scene& scene) { addManager(scene, "music"); });
        engine.step(frame);
    }

    // Both sources hang below the manager's own object, so they stay or go with it. The clip names
    // match the second column of the effects table, which is how playAll finds them in the record.
    static AudioManager& addManager(eng::Scene& scene, const std::string& music) {
        eng::SceneObject& object = scene.create("AudioManager");
        auto& musicSource = object.addChild("Music").addComponent<eng::AudioSource>();
        musicSource.clip = clip(music);
        musicSource.loop = true;
        auto& manager = object.addComponent<AudioManager>();
        manager.musicAsrc = &musicSource;
        manager.effectsAsrc = &object.addChild("Effects").addComponent<eng::AudioSource>();
        manager.clickSound = clip("click");
        manager.puzzleSelectedSound = clip("selected");
        manager.puzzleInPlaceSound = clip("inPlace");
        manager.puzzleDoneSound = clip("done");
        manager.timerTick = clip("tick");
        manager.wheelSnap = clip("snap");
        return manager;
    }

    AudioManager& manager() { return *AudioManager::Instance; }

    // How many of the six effects one round of play operations made heard.
    int playAll() {
        int heard = 0;
        for (auto [operation, name] : effects) {
            // The backend's record grows over the whole test, so only the difference counts. In a
            // second audible round each clip goes from 1 to 2 and adds 1, giving 6 again, where
            // the bare counts would give 12.
            const int before = sounds->count(name);
            manager().call(operation);
            heard += sounds->count(name) - before;
        }
        return heard;
    }
};

TEST_F(AudioManagerTest, EffectsPlayOnlyWhileEnabled) {
    EXPECT_EQ(playAll(), 0) << "silent until the controller applies the settings";
    manager().EnableEffects();
    EXPECT_EQ(playAll(), 6);
    manager().MuteEffects();
    EXPECT_EQ(playAll(), 0);
    manager().EnableEffects();
    EXPECT_EQ(playAll(), 6);
    EXPECT_FALSE(manager().effectsAsrc->mute());
}

TEST_F(AudioManagerTest, EffectsAreOneShotsThatOverlap) {
    manager().EnableEffects();
    manager().PlayClickAudio();
    manager().PlayClickAudio();
    ASSERT_EQ(sounds->count("click"), 2);
    for (const auto& played : sounds->played()) {
        EXPECT_TRUE(played.oneShot);
        EXPECT_EQ(played.source, "Effects");
    }
}

TEST_F(AudioManagerTest, EnablingTheMusicAfterMutingStartsItAgain) {
    manager().EnableAudio();
    ASSERT_TRUE(manager().musicAsrc->isPlaying());
    manager().MuteAudio();
    EXPECT_FALSE(manager().musicAsrc->isPlaying());
    manager().EnableAudio();
    EXPECT_TRUE(manager().musicAsrc->isPlaying());
    ASSERT_EQ(sounds->count("music"), 2);
    // A fresh start of the clip each time, not a one-shot.
    EXPECT_FALSE(sounds->played().back().oneShot);
    EXPECT_TRUE(sounds->played().back().loop);
}

TEST_F(AudioManagerTest, ALaterManagerRemovesItsOwnObjectAndTheMusicGoesOn) {
    AudioManager* first = &manager();
    first->EnableAudio();
    engine.loadScene("Later");
    engine.step(frame);
    engine.step(frame);

    EXPECT_EQ(AudioManager::Instance.get(), first);
    EXPECT_EQ(engine.findObjectsOfType<AudioManager>().size(), 1u);
    EXPECT_TRUE(first->musicAsrc->isPlaying());
    EXPECT_EQ(sounds->count("later"), 0);
    // The first manager's object lives in the persistent scene, which is why loading "Later" did
    // not take it away.
    EXPECT_EQ(first->gameObject().scene(), &engine.persistentScene());
}

TEST_F(AudioManagerTest, AMissingSourceIsReportedNotACrash) {
    manager().musicAsrc = nullptr;
    // The capture has to stand before the call, or the report would be gone before anyone listens.
    eng::LogCapture log;
    manager().call("EnableAudio");
    EXPECT_TRUE(log.contains("musicAsrc is not set"));
}

} // namespace
