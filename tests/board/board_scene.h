#pragma once
// Both boards of the play screen in a scene of their own, driven as the game runs them: fixed
// frames, pointer events through the input stage, and a listener that notes what the boards tell
// the game. The scene is laid out as the play screen's: the camera object "gameMenu" (tagged
// "MainCamera") carries the jigsaw board; under it the board's origin holds the jigsaw piece
// template, the faint picture, and the square board with its ground, preview and piece template;
// the canvas "GameCanvas" has the hover probe.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "board/board_events.h"
#include "board/draggable_piece.h"
#include "board/interface_hover_probe.h"
#include "board/jigsaw/jigsaw_board.h"
#include "board/square/square_board.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui.h"
#include "progress/saved_record.h"

// What the boards told the game.
struct HeardEvents final : BoardEvents {
    // The board whose record is read at each progress, as the game saves it then.
    const Board* board = nullptr;
    float difficulty = 12;
    int presses = 0, progress = 0, hints = 0, backKeys = 0;
    std::vector<BoardSound> sounds;
    std::vector<CompletionDelays> completions;
    std::vector<float> viewSizes;
    std::vector<std::string> records;

    float difficultyValue() const override { return difficulty; }
    void piecePressed() override { ++presses; }
    void playSound(BoardSound sound) override { sounds.push_back(sound); }
    void progressMade() override {
        ++progress;
        if (board) records.push_back(board->record());
    }
    void boardCompleted(CompletionDelays delays) override { completions.push_back(delays); }
    void hintUsed() override { ++hints; }
    void viewSized(float cameraSize) override { viewSizes.push_back(cameraSize); }
    void backKey() override { ++backKeys; }

    int heard(BoardSound sound) const {
        int n = 0;
        for (BoardSound s : sounds)
            n += s == sound ? 1 : 0;
        return n;
    }
};

class BoardScene : public ::testing::Test {
  protected:
    static constexpr double frame = 1.0 / 60;

    // Declared first, so it outlives the scene: a snap or flight cut short as the engine tears the
    // scene down still tells it.
    HeardEvents events;
    eng::Engine engine;
    eng::PointerInput input;
    JigsawBoard* jigsaw = nullptr;
    SquareBoard* square = nullptr;
    eng::Camera* camera = nullptr;
    eng::SceneObject* canvas = nullptr;
    InterfaceHoverProbe* probe = nullptr;
    std::shared_ptr<eng::Sprite> picture = eng::Sprite::whole(testPicture());

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        eng::Random::seed(11);
        input.install(engine);
        openBoards();
    }

    // A new scene of both boards, replacing the one there was.
    void openBoards() {
        engine.openScene("Board", [&](eng::Scene& scene) { build(scene); });
        jigsaw->setEvents(&events);
        square->setEvents(&events);
    }

    // 400 x 400, a different colour in every pixel.
    static std::shared_ptr<eng::Texture> testPicture(int w = 400, int h = 400) {
        auto t = std::make_shared<eng::Texture>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t->setPixel(x, y, {float(x) / float(w), float(y) / float(h), 0.5f, 1});
        return t;
    }

    eng::SceneObject& object(std::string_view path) const {
        eng::SceneObject* found = engine.activeScene().find(path);
        if (!found) throw std::out_of_range(std::string(path));
        return *found;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(frame);
    }
    void stepSeconds(double s) { step(int(s / frame + 0.5)); }

    eng::Vec2 screenOf(eng::Vec3 world) const { return camera->worldToScreenPoint(world).xy(); }
    eng::Vec2 screenOf(const DraggablePiece& p) const { return screenOf(p.transform().position()); }
    eng::Vec3 worldOf(eng::Vec2 screen) const { return camera->screenToWorldPoint({screen, 0}); }

    void tap(eng::Vec2 at) {
        input.press(at);
        step();
        input.release(at);
        step();
    }
    void tap(const DraggablePiece& p) { tap(screenOf(p)); }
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
    // Drags the piece by its middle so that it is dropped with its middle at `world`.
    void dragTo(const DraggablePiece& p, eng::Vec3 world, int steps = 8) {
        drag(screenOf(p), screenOf(eng::Vec3{world.xy(), p.transform().position().z}), steps);
    }

    // An interface element taking hits, over the part of the screen between the anchors.
    eng::SceneObject& addButton(eng::Vec2 anchorMin, eng::Vec2 anchorMax) {
        eng::SceneObject& button = canvas->addChild("Button");
        auto& rect = button.addComponent<eng::RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.sizeDelta = {0, 0};
        button.addComponent<eng::Image>();
        return button;
    }

  private:
    void build(eng::Scene& scene) {
        eng::SceneObject& view = scene.create("gameMenu");
        view.tag = "MainCamera";
        view.transform().setLocalPosition({0, 0, -10});
        camera = &view.addComponent<eng::Camera>();
        jigsaw = &view.addComponent<JigsawBoard>();
        eng::SceneObject& origin = view.addChild("Board");
        origin.transform().setLocalPosition({0, 0, 10});

        jigsaw->sourceMat = std::make_shared<eng::Material>();
        eng::SceneObject& piece = origin.addChild("PiecePrefab");
        piece.addComponent<eng::MeshFilter>();
        piece.addComponent<eng::MeshRenderer>().sharedMaterial = jigsaw->sourceMat;
        piece.addComponent<eng::BoxCollider>().size = {1, 1, 0.1f};
        piece.addComponent<DraggablePiece>().board = jigsaw;
        piece.setActive(false);
        jigsaw->piecePrefab = &piece;
        jigsaw->bgRend = &origin.addChild("PictureBackdrop").addComponent<eng::SpriteRenderer>();

        eng::SceneObject& squareObject = origin.addChild("PuzzleGeneratorQuad");
        squareObject.setActive(false);
        square = &squareObject.addComponent<SquareBoard>();
        square->gameCam = camera;
        eng::SceneObject& ground = squareObject.addChild("bgRend");
        ground.transform().setLocalPosition({0, 0, 200});
        square->bgRend = &ground.addComponent<eng::SpriteRenderer>();
        eng::SceneObject& preview = squareObject.addChild("preview");
        preview.transform().setLocalPosition({0, 0, 100});
        preview.addComponent<eng::SpriteRenderer>().color = {1, 1, 1, 0.12f};
        square->preview = &preview.transform();
        eng::SceneObject& squarePiece = squareObject.addChild("piecePrefab");
        squarePiece.addComponent<eng::SpriteRenderer>();
        auto& squareTemplate = squarePiece.addComponent<DraggablePiece>();
        squareTemplate.board = square;
        squarePiece.setActive(false);
        square->piecePrefab = &squareTemplate;

        canvas = &view.addChild("GameCanvas");
        canvas->addComponent<eng::Canvas>();
        canvas->addComponent<eng::RectTransform>().fill();
        probe = &canvas->addComponent<InterfaceHoverProbe>();
        jigsaw->hoverProbe = probe;
        square->hoverProbe = probe;
    }
};

// One fixture for the cases both boards answer alike, typed by the board.
template <class B> class BothBoards : public BoardScene {
  protected:
    static constexpr bool isJigsaw = std::is_same_v<B, JigsawBoard>;

    B& board() const {
        if constexpr (isJigsaw)
            return *jigsaw;
        else
            return *square;
    }
    Board& played() const { return board(); }

    void startNew(int side, bool rotate = false) {
        BoardSetup setup;
        setup.side = side;
        setup.rotate = rotate;
        events.board = &played();
        board().startNew(setup, picture);
        step();
    }
    void restore(int side, const std::vector<SavedPiece>& saved, bool rotate = false) {
        BoardSetup setup;
        setup.side = side;
        setup.rotate = rotate;
        events.board = &played();
        board().restore(setup, picture, saved);
        step();
    }

    const std::vector<eng::Handle<DraggablePiece>>& pieces() const { return board().pieces(); }
    DraggablePiece& piece(size_t i) const { return *pieces().at(i); }
    // The cell of the i-th piece: the jigsaw board lists its pieces row by row from the bottom,
    // the square board column by column from the left.
    static std::pair<int, int> cellOf(size_t i, int side) {
        const int k = int(i);
        if constexpr (isJigsaw)
            return {k % side, k / side};
        else
            return {k / side, k % side};
    }
    // The piece lying at the middle of a board of an odd side.
    DraggablePiece& centre() const { return piece(pieces().size() / 2); }

    // Every other piece hidden, so a pointer finds this one.
    void alone(const DraggablePiece& p) const {
        for (const auto& other : pieces())
            if (other.get() != &p) other->gameObject().setActive(false);
    }
    // Lays the piece loose, unturned, at a point of the board.
    static void lay(DraggablePiece& p, eng::Vec2 at, float angle = 0) {
        p.transform().setPosition({at, -1});
        p.transform().setLocalEulerAngles({0, 0, angle});
        p.turn = int(angle / 90);
    }

    // The live board's record with every piece on its place but those listed loose, which are
    // saved at `looseAt`.
    std::vector<SavedPiece> placedBut(const std::vector<size_t>& loose,
                                      eng::Vec2 looseAt = {0.7f, 1.8f}) const {
        std::vector<SavedPiece> saved;
        for (size_t i = 0; i < pieces().size(); ++i) {
            const bool isLoose = std::find(loose.begin(), loose.end(), i) != loose.end();
            const DraggablePiece& p = piece(i);
            saved.push_back({p.gameObject().name, isLoose ? eng::Vec3{looseAt, -1} : p.home, 0});
        }
        return saved;
    }
};
