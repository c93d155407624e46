// The loading screen's title puzzle: put together when the screen is set up, flying apart once
// the main scene's load is held back, ready.
#include <gtest/gtest.h>

#include <memory>

#include "board/jigsaw/splash_piece_script.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "scenes/loading/title_puzzle.h"
#include "shell/main_scene.h"
#include "shell/splash_load.h"

namespace {

// Nine shares of 0.9 (the build and eight steps), whose product once fell short of 0.9.
constexpr int loadSteps = 8;

class TitlePuzzleTest : public ::testing::Test {
  protected:
    eng::Engine engine;
    TitlePuzzle* puzzle = nullptr;
    eng::Camera* camera = nullptr;

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        engine.registerScene(std::string(mainSceneName), [](eng::Scene& scene) {
            scene.create("Main");
            for (int i = 0; i < loadSteps; ++i)
                scene.addLoadStep([] {});
        });
        engine.openScene("Splash", [&](eng::Scene& scene) {
            eng::SceneObject& view = scene.create("Main Camera");
            view.tag = "MainCamera";
            camera = &view.addComponent<eng::Camera>();
            auto& loader = scene.create("SplashLoad").addComponent<SplashLoad>();
            auto picture = std::make_shared<eng::Texture>(64, 64, eng::Color{0.3f, 0.5f, 0.7f, 1});
            puzzle = &addTitlePuzzle(scene, picture, *camera, loader);
        });
    }

    std::vector<SplashPieceScript*> pieces() const {
        return engine.activeScene()
            .find("TitlePuzzle/TitlePieces")
            ->getComponentsInChildren<SplashPieceScript>();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(1.0 / 60);
    }
};

TEST_F(TitlePuzzleTest, ThePuzzleFillsItsShareOfTheScreenAndFliesApartOnceTheLoadIsHeldBack) {
    // 10.6 cells at the board scale of 540 x 960 (1.1), in 88 % of the screen's width.
    EXPECT_NEAR(camera->orthographicSize, 10.6f * 1.1f / (0.88f * 2 * 0.5625f), 1e-3f);
    step();
    const auto title = pieces();
    ASSERT_EQ(title.size(), 100u);
    const eng::Vec3 corner = title.front()->transform().position();
    for (SplashPieceScript* p : title)
        EXPECT_FALSE(p->doAnimate);

    // The load's steps run a frame each; it stops short of done, held back, at 0.9.
    int frames = 0;
    while (!puzzle->flying() && frames < 4 * loadSteps) {
        EXPECT_EQ(title.front()->transform().position(), corner);
        step();
        ++frames;
    }
    ASSERT_TRUE(puzzle->flying());
    EXPECT_GE(frames, loadSteps - 1);
    for (SplashPieceScript* p : title)
        EXPECT_TRUE(p->doAnimate);
    step(30);
    EXPECT_GT((title.front()->transform().position() - corner).magnitude(), 0.1f);
    EXPECT_EQ(engine.activeScene().name(), "Splash") << "the main scene waits for the go-ahead";
}

} // namespace
