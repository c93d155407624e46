#pragma once
// The play screen's board with a game controller, driven as the game runs it:
// fixed frames, pointer drags and taps, the live settings store.
#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "flow/main_menu_control.h"
#include "platform/base/random.h"
#include "platform/files/settings_store.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_input.h"
#include "progress/saved_record.h"
#include "scenes/shared/game_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// What a player could see of one piece.
struct PieceState {
    std::string name;
    eng::Vec3 position;
    float rotation;
    bool placed;
};

class LiveBoard : public ::testing::Test {
  protected:
    static constexpr double frame = 1.0 / 60;
    static constexpr int picture = 7;

    eng::Engine engine;
    eng::PointerInput input;
    GameView view;
    MainMenuControl* control = nullptr;
    std::shared_ptr<eng::Sprite> pictureSprite =
        eng::Sprite::whole(std::make_shared<eng::Texture>(64, 64, eng::Color::white()));

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        eng::Random::seed(2024);
        PieceGenerator::pieces.clear();
        PieceGenerator::puzzleQuad = false;
        MainMenuControl::save = false;
        MainMenuControl::selectedImage = picture;
        input.install(engine);
        engine.openScene("Board", [&](eng::Scene& scene) {
            view = buildGameView(scene);
            control = &scene.create("MainMenuControl").addComponent<MainMenuControl>();
        });
        step();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(frame);
    }

    // As the controller starts a new puzzle.
    void newBoard(int side, bool rotate) {
        MainMenuControl::useRot = rotate;
        PeiceScript::totalPieces = side * side;
        view.generator->GeneratePuzzle(side, pictureSprite, false);
        step();
    }

    // As the controller continues the picked picture's puzzle.
    void continueBoard(int sideAsked = 3) {
        view.generator->GeneratePuzzle(sideAsked, pictureSprite, true);
        step();
    }

    std::vector<PeiceScript*> pieces() const {
        std::vector<PeiceScript*> out;
        for (const auto& piece : PieceGenerator::pieces)
            if (piece) out.push_back(piece.get());
        return out;
    }

    std::vector<PieceState> boardState() const {
        std::vector<PieceState> out;
        for (PeiceScript* piece : pieces()) {
            const eng::Transform& t = piece->transform();
            out.push_back(
                {piece->gameObject().name, t.position(), t.eulerAngles().z, piece->isInPlace});
        }
        return out;
    }

    // The record the writer must produce for the board as it is now.
    std::string expectedRecord() const {
        std::string record;
        for (const PieceState& s : boardState())
            record += pieceEntry(s.name, s.position, s.rotation);
        return record;
    }

    static eng::Vec3 placeOf(const PeiceScript& piece) {
        return {piece.defaultPos * PieceGenerator::pomozi, 0};
    }

    eng::Vec2 onScreen(eng::Vec3 world) const {
        return eng::Camera::main()->worldToScreenPoint(world).xy();
    }

    // Presses on `aim` and drags the piece the press took (`aim`, or one lying
    // over it) onto its place; returns that piece once its snap has ended.
    PeiceScript* dragHome(PeiceScript& aim) {
        const eng::Vec2 at = onScreen(aim.transform().position());
        input.press(at);
        step();
        eng::SceneObject* pressed = input.pressedObject();
        PeiceScript* piece = pressed ? pressed->getComponent<PeiceScript>() : nullptr;
        if (!piece) {
            input.release(at);
            step();
            return nullptr;
        }
        const eng::Vec3 grip = eng::Camera::main()->screenToWorldPoint({at, 0});
        const eng::Vec2 target =
            placeOf(*piece).xy() - piece->transform().position().xy() + grip.xy();
        input.move(onScreen({target, 0}));
        step();
        input.release(onScreen({target, 0}));
        step(20); // the snap takes 0.2 s
        return piece;
    }

    // Snaps loose pieces, lowest list index first, until `count` more are placed.
    void placePieces(int count) {
        for (PeiceScript* piece : pieces()) {
            if (count == 0) return;
            if (piece->isInPlace) continue;
            PeiceScript* snapped = dragHome(*piece);
            ASSERT_TRUE(snapped && snapped->isInPlace);
            --count;
        }
        ASSERT_EQ(count, 0) << "not enough loose pieces";
    }

    void tap(PeiceScript& piece) {
        const eng::Vec2 at = onScreen(piece.transform().position());
        input.press(at);
        step();
        input.release(at);
        step();
    }

    std::string storedRecord() const {
        return eng::settings().getString("lastDificult" + std::to_string(picture), "<missing>");
    }
};
