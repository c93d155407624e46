#include "platform/sdl/mixer_audio.h"

#include <SDL.h>

#include <cstring>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/temp_folder.h"

using namespace eng;

namespace {

// A mono 16-bit WAV of a quiet tone, `seconds` long.
std::string wav(double seconds) {
    const int rate = 22050;
    const auto samples = static_cast<uint32_t>(rate * seconds);
    std::string out;
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(int16_t((i % 50) * 40 - 1000)));
    return out;
}

std::shared_ptr<AudioClip> clip(const TempFolder& folder, const char* name, double seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->path = folder.write(std::string(name) + ".wav", wav(seconds)).string();
    return c;
}

class MixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_Init(0);
        auto mixer = sdl::MixerAudio::open(true);
        ASSERT_TRUE(mixer);
        EXPECT_EQ(mixer->driver(), "dummy");
        setAudioBackend(std::move(mixer));
        engine->openScene("S", [&](Scene& s) {
            music = &s.create("music").addComponent<AudioSource>();
            effects = &s.create("effects").addComponent<AudioSource>();
        });
    }
    void TearDown() override {
        engine.reset();
        setAudioBackend(nullptr);
        SDL_Quit();
    }
    TempFolder folder;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
};

TEST_F(MixerTest, ALoopingSourcePlaysUntilStoppedWhileOneShotsOverlap) {
    music->clip = clip(folder, "theme", 0.05);
    music->loop = true;
    music->play();
    auto click = clip(folder, "click", 2);
    effects->playOneShot(click);
    effects->playOneShot(click);
    SDL_Delay(150); // past the theme's length: only looping keeps it going
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(effects->isPlaying()); // one-shots are not the source's own clip
    music->setMute(true);
    EXPECT_TRUE(music->isPlaying());
    music->stop();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(MixerTest, ASourcePlaysItsClipFromTheStartOnce) {
    effects->clip = clip(folder, "snap", 0.05);
    effects->play();
    EXPECT_TRUE(effects->isPlaying());
    // It ends by itself; a busy machine may take a while to mix 50 ms.
    for (int i = 0; i < 500 && effects->isPlaying(); ++i)
        SDL_Delay(10);
    EXPECT_FALSE(effects->isPlaying());
}

TEST_F(MixerTest, ABrokenClipIsReportedOnceAndStaysSilent) {
    LogCapture capture;
    auto broken = std::make_shared<AudioClip>();
    broken->name = "broken";
    broken->path = folder.write("broken.wav", "not a sound").string();
    effects->clip = broken;
    effects->play();
    effects->playOneShot(broken);
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_EQ(std::count_if(
                  capture.lines().begin(), capture.lines().end(),
                  [](const std::string& l) { return l.find("broken.wav") != std::string::npos; }),
              1);
}

} // namespace
