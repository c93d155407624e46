#pragma once
// The main scene as the game runs it: built by its builder, stepped on a fixed clock, with a
// scripted host, a silent sound backend and a store in a temporary folder, and played through
// presses on the screen and the back key. Objects are looked up by their paths in the scene.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "flow/main_menu_control.h"
#include "flow/slider_script.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/files/settings_store.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/system/host.h"
#include "platform/temp_folder.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui.h"
#include "scenes/home_work/home_work.h"

// Public, so that tables of cases can name its steps.
class HomeWorkFixture : public ::testing::Test {
  public:
    static constexpr double frame = 1.0 / 60;
    static constexpr const char* gameCanvas = "gameMenu/GameCanvas/";

    eng::Engine engine;
    eng::PointerInput input;
    // Not owned: the engine holds the host after SetUp, and the pointer is kept to script it and
    // read its calls.
    eng::ScriptedHost* host = nullptr;
    // Not owned either; TearDown replaces the backend, so the pointer must not be used after that.
    eng::NullAudio* sounds = nullptr; // what played
    TempFolder folder;

    void SetUp() override {
        // Each case draws the numbers it would draw alone, whatever ran before it in the process.
        eng::Random::seed(eng::Random::defaultSeed);
        eng::Screen::setSize(540, 960);
        auto audio = std::make_unique<eng::NullAudio>();
        sounds = audio.get();
        eng::setAudioBackend(std::move(audio));
        auto scripted = std::make_unique<eng::ScriptedHost>();
        host = scripted.get();
        engine.setHost(std::move(scripted));
        openStore();
        input.install(engine);
    }

    void TearDown() override { eng::setAudioBackend(nullptr); }

    // The store file of this test, opened as a new run of the game would.
    void openStore() { engine.setSettings(eng::SettingsStore::open(folder / "settings.db")); }

    void open() {
        engine.openScene("HomeWork", buildHomeWork);
        step();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(frame);
    }

    // Rounds to the nearest whole frame, so 2.5 s is 150 frames even if the division lands
    // slightly below.
    void stepSeconds(double seconds) { step(int(seconds / frame + 0.5)); }

    MainMenuControl& control() const { return controllerOf(engine.activeScene()); }
    JigsawBoard& board() const { return *control().play.jigsawBoard; }

    // An object of the scene by its path from a root, shown or not.
    eng::SceneObject& object(const std::string& path) const {
        eng::SceneObject* found = engine.activeScene().find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    bool shown(const std::string& path) const {
        const eng::SceneObject* found = engine.activeScene().find(path);
        return found && found->activeInHierarchy();
    }
    static bool shown(const eng::Handle<eng::SceneObject>& o) {
        return o && o->activeInHierarchy();
    }

    static std::string tilePath(int picture) {
        return "MenuCanvas/imgSelection/Viewport/contentPuzzle/" + std::to_string(picture) + "/1";
    }

    void tapAt(eng::Vec2 at) {
        input.press(at);
        step();
        input.release(at);
        step();
    }
    void tap(const eng::SceneObject& target) {
        const eng::Rect r = target.getComponent<eng::RectTransform>()->screenRect();
        tapAt({r.x + r.width / 2, r.y + r.height / 2});
    }
    void tap(const std::string& path) {
        if (!shown(path)) throw std::runtime_error("not on screen: " + path);
        tap(object(path));
    }

    // The back key as the desktop reports Escape.
    void backKey() {
        input.backKey();
        step();
    }

    // A press on the picture's tile, scrolled into view first.
    void pick(int picture) {
        eng::SceneObject& tile = object(tilePath(picture));
        object("MenuCanvas/imgSelection/Viewport")
            .getComponent<eng::ScrollRect>()
            ->scrollIntoView(tile);
        tap(tile);
    }

    // A press on the difficulty slider at a share of its length.
    void slideTo(float share) {
        const eng::Rect r =
            control().choice.slider->pieceSlider->getComponent<eng::RectTransform>()->screenRect();
        tapAt({r.x + r.width * share, r.y + r.height / 2});
    }

    // A new 3 x 3 puzzle of the picture: picked, the slider at its left end, started.
    void startNine(int picture) {
        pick(picture);
        slideTo(0.001f);
        ASSERT_EQ(control().choices.pieces, 9);
        tap("MenuCanvas/dificultPanel/StartButton");
        ASSERT_TRUE(shown(control().screens.gameMenu));
    }

    void leaveSaving() {
        tap(std::string(gameCanvas) + "TopBar/backButton");
        tap(std::string(gameCanvas) + "saveProgressPanel/Card/SaveButton");
    }
    // A puzzle with placed pieces asks once more before it is discarded.
    void leaveWithoutSaving() {
        tap(std::string(gameCanvas) + "TopBar/backButton");
        tap(std::string(gameCanvas) + "saveProgressPanel/Card/DontSaveButton");
        if (shown(std::string(gameCanvas) + "discardQuestion"))
            tap(std::string(gameCanvas) + "discardQuestion/Card/DiscardButton");
    }

    eng::Vec2 onScreen(eng::Vec3 world) const {
        return board().camera().worldToScreenPoint(world).xy();
    }

    // A press on `aim` and a drag of the piece the press took (`aim`, or one lying over it)
    // onto its place; that piece, or nullptr when the press met the interface. The snap is
    // under way when this returns.
    DraggablePiece* dropHome(const DraggablePiece& aim) {
        const eng::Vec2 at = onScreen(aim.transform().position());
        input.press(at);
        step();
        eng::SceneObject* pressed = input.pressedObject();
        DraggablePiece* piece = pressed ? pressed->getComponent<DraggablePiece>() : nullptr;
        if (!piece) {
            input.release(at);
            step();
            return nullptr;
        }
        const eng::Vec3 grip = board().camera().screenToWorldPoint({at, 0});
        const eng::Vec2 target = piece->home.xy() - piece->transform().position().xy() + grip.xy();
        input.move(onScreen({target, 0}));
        step();
        input.release(onScreen({target, 0}));
        step();
        return piece;
    }

    // Loose pieces dropped on their places by the pointer, lowest first, until `leaveLoose` are
    // left; a piece under the play screen's buttons is dropped there by hand, as a drag would
    // leave it.
    void solve(int leaveLoose = 0) {
        auto loose = [this] { return board().pieceCount() - board().piecesPlaced(); };
        for (int round = 0; round < 4 && loose() > leaveLoose; ++round)
            for (const eng::Handle<DraggablePiece>& piece : board().pieces()) {
                if (loose() <= leaveLoose) break;
                if (!piece || piece->inPlace) continue;
                if (dropHome(*piece)) continue;
                piece->transform().setPosition(piece->home + eng::Vec3{0.05f, 0, -1});
                board().pieceDropped(*piece);
                step();
            }
        ASSERT_EQ(loose(), leaveLoose);
    }

    // The loose piece that is left.
    DraggablePiece& lastLoose() const {
        for (const eng::Handle<DraggablePiece>& piece : board().pieces())
            if (piece && !piece->inPlace) return *piece;
        throw std::runtime_error("no loose piece");
    }

    // Opens the file a second time, so it sees what was written out and not what the running store
    // still holds in memory.
    bool onDisk(const std::string& key) const {
        return eng::SettingsStore::open(folder / "settings.db")->hasKey(key);
    }
};
