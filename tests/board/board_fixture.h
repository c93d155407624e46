/*
 * Opens one scene with a game view, a slider and a sound object before each test, then lets the
 * test drive it frame by frame. Board settings and pieces are static members of the game's
 * classes, so SetUp puts the settings back before it builds the scene. A test then calls generate,
 * picks a piece, turns its place into a screen point and taps there. Nothing advances between
 * calls except through step, which tap uses too.
 */
#pragma once
// A live game view with a small picture, driven as the game runs it: fixed frames, pointer
// events through the input stage, the settings store in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/interface_hover_probe.h"
#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "flow/main_menu_control.h"
#include "flow/slider_script.h"
#include "host/ad_manager.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/files/settings_store.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui.h"
#include "scenes/shared/game_view.h"
#include "shell/audio_manager.h"

class BoardTest : public ::testing::Test {
  protected:
    static constexpr double frame = 1.0 / 60;

    eng::Engine engine;
    eng::PointerInput input;
    // Not owned: SetUp takes this pointer before moving the backend into setAudioBackend, so it
    // must not be used once another backend is installed.
    eng::NullAudio* sounds = nullptr;
    GameView view;
    eng::Slider* slider = nullptr;
    std::shared_ptr<eng::Sprite> picture;

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        // A fixed seed gives every test the same random sequence, whatever ran before it.
        eng::Random::seed(11);
        auto audio = std::make_unique<eng::NullAudio>();
        sounds = audio.get();
        eng::setAudioBackend(std::move(audio));
        input.install(engine);
        // The statics as a fresh run starts them.
        PieceGenerator::pomozi = 1;
        PieceGenerator::puzzleQuad = false;
        MainMenuControl::useRot = false;
        MainMenuControl::selectedImage = 3;
        PeiceScript::clicks = 0;
        AdManager::isVideoAvailable = false;
        GraphicRaycasterRaycasterExample::OverUi = false;

        engine.openScene("Board", [&](eng::Scene& scene) {
            view = buildGameView(scene);
            scene.create("MainMenuControl").addComponent<MainMenuControl>();
            eng::SceneObject& sliderObject = scene.create("Slider");
            slider = &sliderObject.addComponent<eng::Slider>();
            slider->minValue = 1;
            slider->maxValue = 256;
            sliderObject.addComponent<SliderScript>().mySlider = slider;
            eng::SceneObject& sound = scene.create("AudioManager");
            auto& manager = sound.addComponent<AudioManager>();
            manager.effectsAsrc = &sound.addComponent<eng::AudioSource>();
            manager.puzzleSelectedSound = clip("puzzleSelected");
            manager.puzzleInPlaceSound = clip("puzzleInPlace");
            manager.puzzleDoneSound = clip("puzzleDone");
        });
        AudioManager::Instance->EnableEffects();
        // Must follow openScene, because slider stays null until the scene builder has run.
        slider->setValueWithoutNotify(12);
        picture = eng::Sprite::whole(testPicture());
    }

    // Carries a name and no samples, which is enough for played to count it.
    static std::shared_ptr<eng::AudioClip> clip(const std::string& name) {
        auto c = std::make_shared<eng::AudioClip>();
        c->name = name;
        return c;
    }

    // 64 x 64, a different colour in every pixel.
    static std::shared_ptr<eng::Texture> testPicture() {
        auto t = std::make_shared<eng::Texture>(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                t->setPixel(x, y, {float(x) / 63, float(y) / 63, 0.5f, 1});
        return t;
    }

    // A new board as the play flow starts one.
    void generate(int n, bool quad = false, bool rotate = false) {
        PieceGenerator::puzzleQuad = quad;
        MainMenuControl::useRot = rotate;
        PeiceScript::totalPieces = n * n;
        view.generator->GeneratePuzzle(n, picture, false);
    }

    PeiceScript& piece(size_t i) { return *PieceGenerator::pieces.at(i); }
    static eng::Vec3 placeOf(const PeiceScript& p) {
        return {p.defaultPos.x * PieceGenerator::pomozi, p.defaultPos.y * PieceGenerator::pomozi,
                0};
    }
    eng::Vec2 screenOf(eng::Vec3 world) const {
        return PieceGenerator::GetGameCam()->worldToScreenPoint(world).xy();
    }
    eng::Vec2 screenOf(const PeiceScript& p) const { return screenOf(p.transform().position()); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(frame);
    }
    // Adds half a frame so that truncation rounds to the nearest: 0.5 s gives 30.5, hence 30
    // frames.
    void stepSeconds(double s) { step(int(s / frame + 0.5)); }

    // Press and release each get a frame of their own, so the game sees them as two separate
    // events.
    void tap(eng::Vec2 at) {
        input.press(at);
        step();
        input.release(at);
        step();
    }
    void tap(const PeiceScript& p) { tap(screenOf(p)); }

    int played(const std::string& clipName) const { return sounds->count(clipName); }
};
