#pragma once
// The main scene drawn by the desktop's renderer, one panel at a time, in any of the 25
// languages. A puzzle of picture 0 is under way, so the play screen's panels have their board.
// A visit shows one panel of the menu canvas or of the play screen's canvas, as the game builds
// it, with the other panels of both canvases hidden; a visit to a page inside a panel (the help
// page) shows that page instead of its siblings. The window is the largest size the tests use;
// the screen the scene is laid out for is any size up to it, drawn in the window's top-left
// corner.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flow/main_menu_control.h"
#include "localisation/language_choice.h"
#include "platform/audio/audio.h"
#include "platform/files/settings_store.h"
#include "platform/frame/draw_list.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "scenes/home_work/home_work.h"

class EveryPanel : public ::testing::Test {
  public:
    static constexpr int windowWidth = 720, windowHeight = 1280;
    static constexpr const char* menuCanvas = "MenuCanvas";
    static constexpr const char* gameCanvas = "gameMenu/GameCanvas";

    static void SetUpTestSuite() { SDL_Init(0); }
    static void TearDownTestSuite() { SDL_Quit(); }

    eng::sdl::Window window{{windowWidth, windowHeight, true}};
    eng::sdl::Renderer renderer{window.renderer()};
    std::unique_ptr<eng::Engine> engine;

    void SetUp() override {
        eng::setAudioBackend(std::make_unique<eng::NullAudio>());
        ASSERT_TRUE(renderer.texts().available());
    }
    void TearDown() override {
        engine.reset();
        eng::setAudioBackend(nullptr);
        eng::Screen::setSize(540, 960);
    }

    // A new run of the main scene, laid out for a screen of that size, with a puzzle under way.
    void open(int width = 540, int height = 960) {
        eng::Screen::setSize(width, height);
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        engine->setSettings(eng::SettingsStore::openInMemory());
        engine->openScene("HomeWork", buildHomeWork);
        step();
        MainMenuControl& control = controllerOf(engine->activeScene());
        control.choice.CheckIfCanContinue(0);
        control.play.SelectPuzzle();
        step();
        chooser = object(menuCanvas).getComponent<LanguageChoice>();
        built.clear();
        for (const char* canvas : {menuCanvas, gameCanvas})
            remember(object(canvas));
    }

    // Every panel of both canvases, and the pages inside panels, by path.
    std::vector<std::string> panels() const {
        std::vector<std::string> paths;
        for (const char* canvas : {menuCanvas, gameCanvas}) {
            const eng::SceneObject& root = object(canvas);
            for (int i = 0; i < root.childCount(); ++i)
                paths.push_back(std::string(canvas) + "/" + root.child(i)->name);
        }
        paths.push_back(std::string(menuCanvas) + "/settingsMenu/Card/helpSettings");
        return paths;
    }

    // Shows the panel (or page) of that path alone, its objects as the game built them.
    void visit(const std::string& path) {
        for (auto& [o, active] : built)
            if (o) o->setActive(active);
        const bool onMenus = path.rfind(menuCanvas, 0) == 0;
        object("gameMenu").setActive(!onMenus);
        object(menuCanvas).setActive(onMenus);
        for (const char* canvas : {menuCanvas, gameCanvas}) {
            eng::SceneObject& root = object(canvas);
            for (int i = 0; i < root.childCount(); ++i)
                root.child(i)->setActive(false);
        }
        eng::SceneObject& shown = object(path);
        for (eng::SceneObject* o = &shown; o && o->getComponent<eng::Canvas>() == nullptr;
             o = o->parent())
            o->setActive(true);
        // A page takes the place of its siblings.
        if (eng::SceneObject* up = shown.parent(); up && !up->getComponent<eng::Canvas>() &&
                                                   up->parent() &&
                                                   !up->parent()->getComponent<eng::Canvas>())
            for (int i = 0; i < up->childCount(); ++i)
                if (up->child(i) != &shown) up->child(i)->setActive(false);
        step();
    }

    // The language of index `language` for every text, as the chooser sets it.
    void speak(int language) {
        chooser->Choose(language);
        // The texts a panel is given when it opens: the locked picture's message.
        controllerOf(engine->activeScene()).unlock.ShowVideoPanel();
        step();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine->step(1.0 / 60);
    }

    eng::SceneObject& object(const std::string& path) const {
        eng::SceneObject* found = engine->activeScene().find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }

    // A frame as the game draws it, and the same frame drawn without its texts: where the two
    // differ is the texts' ink. Both pictures are of the whole window.
    struct Frame {
        eng::DrawList list;
        std::shared_ptr<eng::Texture> with, without;
        // The item's ink inside its box, as a rectangle of the screen (empty: none).
        eng::Rect ink(const eng::DrawItem& item) const {
            const int offset = with->height() - list.height; // window rows below the screen
            const int left = std::max(0, int(std::floor(item.box.x)));
            const int right = std::min(list.width, int(std::ceil(item.box.xMax())));
            const int bottom = std::max(0, int(std::floor(item.box.y)));
            const int top = std::min(list.height, int(std::ceil(item.box.yMax())));
            int x0 = right, x1 = left - 1, y0 = top, y1 = bottom - 1;
            for (int y = bottom; y < top; ++y)
                for (int x = left; x < right; ++x)
                    if (with->pixel(x, y + offset) != without->pixel(x, y + offset)) {
                        x0 = std::min(x0, x);
                        x1 = std::max(x1, x);
                        y0 = std::min(y0, y);
                        y1 = std::max(y1, y);
                    }
            if (x1 < x0) return {};
            return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
        }
    };
    Frame drawFrame() {
        Frame f;
        f.list = eng::buildDrawList();
        eng::DrawList bare = f.list;
        std::erase_if(bare.items,
                      [](const eng::DrawItem& i) { return i.kind == eng::DrawKind::Text; });
        renderer.draw(f.list);
        f.with = renderer.readPixels();
        renderer.draw(bare);
        f.without = renderer.readPixels();
        return f;
    }

    // The texts of a draw list that show letters.
    static std::vector<const eng::DrawItem*> texts(const eng::DrawList& list) {
        std::vector<const eng::DrawItem*> out;
        for (const eng::DrawItem& item : list.items)
            if (item.kind == eng::DrawKind::Text &&
                item.text.find_first_not_of(" \n\t") != std::string::npos)
                out.push_back(&item);
        return out;
    }

    // A name for a text item in a failure: its object's path and its text.
    static std::string describe(const eng::DrawItem& item) {
        std::string path;
        for (const eng::SceneObject* o = item.source; o; o = o->parent())
            path = o->name + (path.empty() ? "" : "/" + path);
        return path + " \"" + item.text + "\"";
    }

  private:
    void remember(eng::SceneObject& o) {
        built.emplace_back(&o, o.activeSelf());
        for (int i = 0; i < o.childCount(); ++i)
            remember(*o.child(i));
    }
    std::vector<std::pair<eng::Handle<eng::SceneObject>, bool>> built;
    eng::Handle<LanguageChoice> chooser;
};
