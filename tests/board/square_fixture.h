/*
 * Runs a square board in a test scene and turns pointer gestures and elapsed time into engine
 * frames. SetUp resets the static members first, then opens the scene, whose callback fills in
 * `view`, `board` and `host`. A test cuts a board with generate or restore before it asks for a
 * piece, because SetUp empties the piece list. The pointer helpers run a frame after each event
 * they send, so a press, a move and a release fall in separate frames. Results are read from the
 * pieces, the counters in NotingHost and the sound counts.
 */
#pragma once
// A live square board on the play screen's camera, driven as the game runs it: fixed frames,
// pointer events through the input stage, the settings store in memory, and a host that notes
// what the board tells the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/board_host.h"
#include "board/interface_hover_probe.h"
#include "board/draggable_piece.h"
#include "board/square/square_board.h"
#include "host/ad_manager.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_input.h"
#include "scenes/shared/game_view.h"
#include "scenes/shared/square_view.h"
#include "shell/audio_manager.h"

// The game as the board sees it: a slider value, a clock, and the calls it receives.
class NotingHost : public eng::Behaviour, public BoardHost {
  public:
    // Sets how near its cell a piece must be dropped: the placing test expects 0.45 units to be
    // enough at 100 but too far at 150.
    float slider = 100;
    int clock = 0;
    int doneEffects = 0, doneMenus = 0, autosaves = 0;

    bool puzzleOpt() const override { return true; }
    float snapSliderValue() const override { return slider; }
    std::array<eng::SceneObject*, 3> hintVideoPanels() const override { return {}; }
    int clockSeconds() const override { return clock; }
    void SaveProgres() override { ++autosaves; }
    void ShowPuzzleDoneEffect() override { ++doneEffects; }
    void ShowPuzzleDoneMenu() override { ++doneMenus; }
    void BackButton() override {}
    void ScaleBgRend(float) override {}
    void onCreate() override { attach(*this, *this); }
    const eng::Operations& operations() const override {
        static const eng::Operations ops{
            eng::op("ShowPuzzleDoneEffect", &NotingHost::ShowPuzzleDoneEffect),
            eng::op("ShowPuzzleDoneMenu", &NotingHost::ShowPuzzleDoneMenu),
        };
        return ops;
    }
    std::string_view typeName() const override { return "NotingHost"; }
};

class SquareTest : public ::testing::Test {
  protected:
    static constexpr double frame = 1.0 / 60;

    eng::Engine engine;
    eng::PointerInput input;
    eng::NullAudio* sounds = nullptr;
    GameView view;
    PuzzleGeneratorQuad* board = nullptr;
    NotingHost* host = nullptr;

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        eng::Random::seed(5);
        auto audio = std::make_unique<eng::NullAudio>();
        // Taken before the move, which leaves `audio` empty. The backend setting owns the object
        // from then on, so `sounds` is of use only until TearDown replaces it.
        sounds = audio.get();
        eng::setAudioBackend(std::move(audio));
        input.install(engine);
        // The statics as a fresh run starts them.
        PuzzleGeneratorQuad::pomozi = 0;
        PuzzleGeneratorQuad::pieces.clear();
        PuzzleDragScript::clicks = 0;
        BoardHost::useRot = false;
        BoardHost::selectedImage = 40;
        AdManager::isVideoAvailable = false;
        GraphicRaycasterRaycasterExample::OverUi = false;

        engine.openScene("Board", [&](eng::Scene& scene) {
            view = buildGameView(scene);
            board = &buildSquareBoard(view);
            host = &scene.create("Host").addComponent<NotingHost>();
            eng::SceneObject& sound = scene.create("AudioManager");
            auto& manager = sound.addComponent<AudioManager>();
            manager.effectsAsrc = &sound.addComponent<eng::AudioSource>();
            manager.puzzleSelectedSound = clip("puzzleSelected");
            manager.puzzleInPlaceSound = clip("puzzleInPlace");
            manager.puzzleDoneSound = clip("puzzleDone");
        });
        // Has to follow openScene, whose callback adds the AudioManager.
        AudioManager::Instance->EnableEffects();
    }
    void TearDown() override { eng::setAudioBackend(nullptr); }

    // Only the name is filled in, since played() looks sounds up by name. A test must use the same
    // spelling as SetUp.
    static std::shared_ptr<eng::AudioClip> clip(const std::string& name) {
        auto c = std::make_shared<eng::AudioClip>();
        c->name = name;
        return c;
    }

    static std::shared_ptr<eng::Sprite> picture(int w = 400, int h = 400) {
        auto t = std::make_shared<eng::Texture>(w, h, eng::Color{0.4f, 0.6f, 0.8f, 1});
        return eng::Sprite::whole(t);
    }

    // The rotation setting is static, so it is written before the pieces are cut and stays for a
    // later restore. Fetch pieces again after each call; references from an earlier board are not
    // carried over.
    void generate(int n, bool rotate = false, std::shared_ptr<eng::Sprite> tex = picture()) {
        BoardHost::useRot = rotate;
        board->GeneratePieces(n, n, std::move(tex), false);
        step();
    }
    void restore(int n) {
        board->GeneratePieces(n, n, picture(), true);
        step();
    }

    PuzzleDragScript& piece(size_t i) { return *PuzzleGeneratorQuad::pieces.at(i); }
    // Throws when no piece has the name, as a reference cannot be empty. On a 3 x 3 board "5" is
    // the middle piece, whose cell lies at the origin.
    PuzzleDragScript& named(const std::string& name) {
        for (const auto& p : PuzzleGeneratorQuad::pieces)
            if (p->gameObject().name == name) return *p;
        throw std::out_of_range(name);
    }
    // Everything else out of the way, so a pointer finds this piece.
    void alone(PuzzleDragScript& p) {
        for (const auto& other : PuzzleGeneratorQuad::pieces)
            if (other.get() != &p) other->gameObject().setActive(false);
    }
    eng::Vec2 screenOf(eng::Vec3 world) const {
        return PuzzleDragScript::mainCam->worldToScreenPoint(world).xy();
    }
    eng::Vec2 screenOf(const PuzzleDragScript& p) const {
        return screenOf(p.transform().position());
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(frame);
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 0.9 s gives 54 frames.
    void stepSeconds(double s) { step(int(s / frame + 0.5)); }

    void tap(eng::Vec2 at) {
        input.press(at);
        step();
        input.release(at);
        step();
    }
    void tap(const PuzzleDragScript& p) { tap(screenOf(p)); }
    // Counting from 1 to `steps` makes the last move land on `to` before the release. The default
    // takes 10 frames: one press, eight moves, one release.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps = 8) {
        input.press(from);
        step();
        for (int i = 1; i <= steps; ++i) {
            input.move(from + (to - from) * (float(i) / float(steps)));
            step();
        }
        input.release(to);
        step();
    }

    // Counts from SetUp on, across every board a test cuts, so a test with several cases compares
    // the count before and after.
    int played(const std::string& clipName) const { return sounds->count(clipName); }
};
