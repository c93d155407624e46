#include "platform/audio/deferred_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

using namespace eng;

namespace {

constexpr double frame = 1.0 / 60;

// A device that notes what it was asked to load, and when it is closed.
class Device : public NullAudio {
  public:
    // The flag may be null. If given, it has to outlive the device, whose destructor writes to it.
    explicit Device(bool* closed = nullptr) : closed(closed) {}
    ~Device() override {
        if (closed) *closed = true;
    }
    void preload(const AudioClip& clip) override { preloaded.push_back(clip.name); }
    std::vector<std::string> preloaded;

  private:
    bool* closed;
};

// Each call makes a new clip, so the tests recognise clips by name and not by pointer.
std::shared_ptr<AudioClip> clip(const std::string& name) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    return c;
}

// The device opens when the test lets it; the sources live in a scene as the game's do.
class DeferredAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.openScene("S", [&](Scene& s) {
            auto add = [&](const char* name, bool loop) {
                auto& source = s.create(name).addComponent<AudioSource>();
                source.clip = clip(name);
                source.loop = loop;
                return &source;
            };
            music = add("music", true);
            effects = add("effects", false);
            ambience = add("ambience", true);
            gone = add("gone", true);
        });
    }
    // Runs before the fixture's members are destroyed, so the backend is gone before the engine
    // and before the pointers its openers write to.
    void TearDown() override { setAudioBackend(nullptr); }

    // Installs a backend whose device opens once `open()` is called.
    void startOpening(bool deviceOpens = true, bool fallbackOpens = false) {
        // The first opener blocks until open() sets the gate, so a test that calls this has to
        // reach open(). A promise gives its future only once, so a second call needs a fresh gate.
        setAudioBackend(std::make_unique<DeferredAudio>(DeferredAudio::Openers{
            [this, deviceOpens,
             gate = gate.get_future().share()]() -> std::unique_ptr<AudioBackend> {
                gate.wait();
                if (!deviceOpens) return nullptr;
                auto d = std::make_unique<Device>();
                // Noted before ownership passes to the backend. The pointer is good only while
                // that backend is installed, and is to be read only after open().
                device = d.get();
                return d;
            },
            [this, fallbackOpens]() -> std::unique_ptr<AudioBackend> {
                if (!fallbackOpens) return nullptr;
                auto d = std::make_unique<Device>();
                fallback = d.get();
                return d;
            }}));
    }
    void open() {
        gate.set_value();
        auto& deferred = dynamic_cast<DeferredAudio&>(audio());
        // Waits about two seconds at most, 1000 times 2 ms, so a device that never gets ready
        // fails the test instead of hanging it.
        for (int i = 0; i < 1000 && !deferred.ready(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(deferred.ready());
        installOpenedAudio();
    }

    Engine engine;
    std::promise<void> gate;
    Device* device = nullptr;
    Device* fallback = nullptr;
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
    AudioSource* ambience = nullptr;
    AudioSource* gone = nullptr;
};

TEST_F(DeferredAudioTest, WhatTheGameAskedWhileTheDeviceOpenedHoldsOnceItIsOpen) {
    startOpening();
    // Muted before it plays: the mute has to reach the device together with the music.
    music->setMute(true);
    music->play();
    effects->play(); // its own short clip, and a one-shot: both dropped
    effects->playOneShot(clip("click"));
    ambience->play();
    ambience->stop();
    gone->play();
    // The source goes away while its request is still remembered, so the handover must not start
    // it or touch it.
    destroy(gone->gameObject());
    engine.step(frame);
    audio().preload(*clip("theme"));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(ambience->isPlaying());
    installOpenedAudio(); // still opening: the stand-in stays
    EXPECT_NE(dynamic_cast<DeferredAudio*>(&audio()), nullptr);

    open();
    ASSERT_EQ(&audio(), device);
    // Of the four sources only the music is left: the effects were dropped, ambience was stopped
    // and gone was destroyed.
    ASSERT_EQ(device->played().size(), 1u);
    EXPECT_EQ(device->played()[0].source, "music");
    EXPECT_TRUE(device->played()[0].loop);
    EXPECT_TRUE(device->played()[0].muted);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(device->preloaded, std::vector<std::string>{"theme"});
    // From now on the device hears everything itself.
    effects->playOneShot(clip("click"));
    EXPECT_EQ(device->count("click"), 1);
}

TEST_F(DeferredAudioTest, WithoutADeviceTheFallbackPlaysTheMusicElseTheGameIsSilent) {
    const struct {
        bool fallbackOpens;
        bool musicPlays;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fallbackOpens ? "fallback opens" : "nothing opens");
        // A promise can be set only once, so each round needs a new one.
        gate = {};
        fallback = nullptr;
        startOpening(false, c.fallbackOpens);
        music->play();
        open();
        EXPECT_EQ(dynamic_cast<DeferredAudio*>(&audio()), nullptr);
        EXPECT_EQ(fallback != nullptr, c.fallbackOpens);
        EXPECT_EQ(music->isPlaying(), c.musicPlays);
        EXPECT_EQ(device, nullptr);
    }
}

// A quit while the device still opens waits for it and closes it again.
TEST_F(DeferredAudioTest, AQuitBeforeTheDeviceIsOpenClosesItOnceItOpens) {
    // Declared outside the block, so it is still there when the device writes to it on closing.
    bool closed = false;
    {
        DeferredAudio deferred({[&]() -> std::unique_ptr<AudioBackend> {
            // The delay keeps the opener busy while the block ends, so the destructor of deferred
            // meets a device that is not open yet.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return std::make_unique<Device>(&closed);
        }});
        EXPECT_FALSE(deferred.ready());
    }
    EXPECT_TRUE(closed);
}

} // namespace
