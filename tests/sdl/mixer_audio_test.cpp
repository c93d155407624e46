#include "platform/sdl/mixer_audio.h"

#include "platform/sdl/mixer_library.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <chrono>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/deferred_audio.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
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

// The sources the game has: its music, and one for the effects.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_Init(0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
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

class MixerTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        auto mixer = sdl::MixerAudio::openDummy();
        ASSERT_TRUE(mixer);
        EXPECT_EQ(mixer->driver(), "dummy");
        setAudioBackend(std::move(mixer));
    }
};

// Large blocks are mapped on their own; they count too.
// Under AddressSanitizer the heap is the sanitizer's, and only it can count it.
size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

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

// Twelve seconds is music: it plays from its file through the one music stream.
TEST_F(MixerTest, LongMusicPlaysMutesAndStopsThroughTheStream) {
    music->clip = clip(folder, "theme", 12);
    music->loop = true;
    music->volume = 0.5f;
    music->play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    effects->playOneShot(clip(folder, "click", 0.05)); // beside it, not instead of it
    EXPECT_TRUE(Mix_PlayingMusic());

    music->setMute(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_TRUE(music->isPlaying());
    music->setMute(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    // A second long clip takes the stream over.
    effects->clip = clip(folder, "reward", 11);
    effects->play();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(effects->isPlaying());
    music->stop(); // no longer its stream: the other one goes on
    EXPECT_TRUE(effects->isPlaying());
    effects->stop();
    EXPECT_FALSE(Mix_PlayingMusic());

    // Muted before it plays, it starts silent.
    music->setMute(true);
    music->play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

// Decoded at the mixer's rate and in stereo, twelve seconds of this tone are
// about 2 MB; opened as a stream, a few kilobytes.
TEST_F(MixerTest, PreloadingMusicOpensItsStreamWithoutDecodingIt) {
    auto theme = clip(folder, "theme", 12);
    const size_t before = heapInUse();
    audio().preload(*theme);
    const size_t streamed = heapInUse() - before;
    EXPECT_LT(streamed, 512u * 1024);
    // As a one-shot it is decoded whole; the stream's size stays as it was.
    effects->playOneShot(theme);
    EXPECT_GT(heapInUse() - before, 1024u * 1024);
    EXPECT_FALSE(Mix_PlayingMusic());
}

// The completion jingle is heard once a puzzle: a loading screen's preload leaves it undecoded,
// it is decoded when it plays (overlapping itself if asked again) and given back once it has
// played, while the short effects stay decoded.
TEST_F(MixerTest, AnEffectLongerThanASecondIsDecodedOnlyWhileItPlays) {
    auto* mixer = dynamic_cast<sdl::MixerAudio*>(&audio());
    ASSERT_NE(mixer, nullptr);
    auto jingle = clip(folder, "jingle", 2.5), click = clip(folder, "click", 0.1);
    audio().preload(*jingle);
    audio().preload(*click);
    EXPECT_EQ(mixer->decodedClips(), 1u) << "only the click";

    const size_t before = heapInUse();
    effects->playOneShot(jingle);
    effects->playOneShot(jingle);
    EXPECT_GT(heapInUse() - before, 256u * 1024);
    EXPECT_EQ(Mix_Playing(-1), 2);
    effects->playOneShot(click);
    EXPECT_EQ(mixer->decodedClips(), 2u) << "kept while it plays";

    Mix_HaltChannel(-1); // as when it has played to its end
    effects->playOneShot(click);
    EXPECT_EQ(mixer->decodedClips(), 1u);
    EXPECT_LT(heapInUse(), before + 64 * 1024);
    effects->playOneShot(jingle);
    EXPECT_EQ(Mix_Playing(-1), 2) << "decoded again when asked again";
}

// A machine without a usable SDL_mixer: one line says why, and the game goes on silent, as on
// a machine without a sound device, in a window and headless alike.
TEST_F(SoundTest, WithoutSdlMixerOneLineSaysWhyAndTheGameIsSilent) {
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {{"libSDL2_mixer-absent.so.0", "cannot open SDL_mixer"},
                 {"libm.so.6", "libm.so.6 is not SDL_mixer 2.6 or later: it has no Mix_OpenAudio"}};
    music->clip = clip(folder, "theme", 0.05);
    music->loop = true;
    for (const auto& c : cases) {
        LogCapture capture;
        const sdl::MixerLibrary library = sdl::openMixerLibrary(c.file);
        EXPECT_NE(library.error.find(c.reason), std::string::npos) << library.error;
        EXPECT_EQ(library.openAudio, nullptr) << c.file;
        EXPECT_EQ(library.volumeMusic, nullptr) << c.file;

        setAudioBackend(std::make_unique<DeferredAudio>(
            DeferredAudio::Openers{[&] { return sdl::MixerAudio::openDefault(library); },
                                   [&] { return sdl::MixerAudio::openDummy(library); }}));
        music->play();
        auto& deferred = dynamic_cast<DeferredAudio&>(audio());
        for (int i = 0; i < 500 && !deferred.ready(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        installOpenedAudio();
        EXPECT_NE(dynamic_cast<NullAudio*>(&audio()), nullptr) << c.file;
        music->play();
        effects->playOneShot(music->clip);
        EXPECT_EQ(sdl::MixerAudio::openDummy(library), nullptr) << c.file;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << c.file;

        ASSERT_EQ(capture.lines().size(), 1u) << c.file;
        EXPECT_NE(capture.lines()[0].find(library.error), std::string::npos) << capture.lines()[0];
        setAudioBackend(nullptr);
    }
    EXPECT_EQ(sdl::mixerLibrary().error, "");
}

using DeferredMixerTest = SoundTest;

TEST_F(DeferredMixerTest, MusicAskedBeforeTheDeviceOpenedPlaysOnceItIsOpen) {
    setAudioBackend(std::make_unique<DeferredAudio>(
        DeferredAudio::Openers{[] { return sdl::MixerAudio::openDefault(); }}));
    music->clip = clip(folder, "theme", 12);
    music->loop = true;
    music->play();
    audio().preload(*music->clip);
    auto& deferred = dynamic_cast<DeferredAudio&>(audio());
    for (int i = 0; i < 500 && !deferred.ready(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    installOpenedAudio();
    ASSERT_NE(dynamic_cast<sdl::MixerAudio*>(&audio()), nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(DeferredMixerTest, AQuitWhileTheDeviceOpensClosesItAgain) {
    setAudioBackend(std::make_unique<DeferredAudio>(
        DeferredAudio::Openers{[] { return sdl::MixerAudio::openDefault(); }}));
    music->clip = clip(folder, "theme", 0.05);
    music->loop = true;
    music->play();
    engine.reset();
    setAudioBackend(nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

} // namespace
