#pragma once
// The main scene on a fixed clock, with a scripted host and a store in a temporary folder,
// played through presses on the screen: the fixture of the finishing and unlocking tests.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "flow/main_menu_control.h"
#include "flow/slider_script.h"
#include "host/ad_manager.h"
#include "platform/audio/audio.h"
#include "platform/files/settings_store.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/system/host.h"
#include "platform/temp_folder.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui.h"
#include "scenes/home_work/home_work.h"

class HomeWorkFixture : public ::testing::Test {
  protected:
    static constexpr double frame = 1.0 / 60;

    eng::Engine engine;
    eng::PointerInput input;
    eng::ScriptedHost* host = nullptr;
    eng::NullAudio* sounds = nullptr; // what played
    TempFolder folder;

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        auto audio = std::make_unique<eng::NullAudio>();
        sounds = audio.get();
        eng::setAudioBackend(std::move(audio));
        auto scripted = std::make_unique<eng::ScriptedHost>();
        host = scripted.get();
        engine.setHost(std::move(scripted));
        engine.setSettings(eng::SettingsStore::open(folder / "settings.db"));
        input.install(engine);
        MainMenuControl::selectedImage = 0;
        MainMenuControl::useRot = false;
        MainMenuControl::save = false;
        PieceGenerator::puzzleQuad = false;
        PieceGenerator::pieces.clear();
        SliderScript::noOfPieces = 0;
        AdManager::isVideoAvailable = false;
        AdManager::didFinishWatchingVideo = false;
    }

    void TearDown() override { eng::setAudioBackend(nullptr); }

    void open() {
        engine.openScene("HomeWork", buildHomeWork);
        step();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(frame);
    }

    void stepSeconds(double seconds) { step(int(seconds / frame + 0.5)); }

    MainMenuControl& control() const { return *MainMenuControl::Instance; }

    eng::SceneObject& object(const std::string& path) const {
        eng::SceneObject* found = eng::find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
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

    void tap(eng::SceneObject& target) {
        const eng::Rect r = target.getComponent<eng::RectTransform>()->screenRect();
        tapAt({r.x + r.width / 2, r.y + r.height / 2});
    }

    void tap(const std::string& path) { tap(object(path)); }

    void pick(int picture) {
        eng::SceneObject& tile = object(tilePath(picture));
        object("MenuCanvas/imgSelection/Viewport")
            .getComponent<eng::ScrollRect>()
            ->scrollIntoView(tile);
        tap(tile);
    }

    // A new 3 x 3 puzzle of the picture: picked, the slider at its left end, started.
    void startNine(int picture) {
        pick(picture);
        const eng::Rect r =
            control().slider->mySlider->getComponent<eng::RectTransform>()->screenRect();
        tapAt({r.x + 1, r.y + r.height / 2});
        ASSERT_EQ(SliderScript::noOfPieces, 9);
        tap("MenuCanvas/dificultPanel/StartButton");
    }

    // Every loose piece dropped beside its place, the way a drop snaps it.
    void solve() {
        for (const auto& piece : PieceGenerator::pieces) {
            if (!piece || piece->isInPlace) continue;
            piece->transform().setLocalEulerAngles({0, 0, 0});
            const eng::Vec3 place{piece->defaultPos.x * PieceGenerator::pomozi,
                                  piece->defaultPos.y * PieceGenerator::pomozi, 0};
            piece->transform().setPosition(place + eng::Vec3{0.1f, 0, -1});
            piece->CheckIfInPlace();
        }
        step();
    }

    bool shown(const eng::Handle<eng::SceneObject>& o) const { return o && o->activeInHierarchy(); }

    bool onDisk(const std::string& key) const {
        return eng::SettingsStore::open(folder / "settings.db")->hasKey(key);
    }
};
