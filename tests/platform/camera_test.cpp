/*
 * Checks the conversion between screen pixels and world points for an orthographic camera, and
 * which camera counts as the main one. The camera stands at (2, -1, -10) and its orthographicSize
 * of 8 is half the height of the view, so 540 by 960 pixels show 9 by 16 world units. The z of a
 * screen point is the distance in front of the camera.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/scene/engine.h"

using namespace eng;

namespace {

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::setSize(540, 960);
        engine.openScene("S", [&](Scene& s) {
            auto& o = s.create("cam");
            o.tag = "MainCamera";
            o.transform().setLocalPosition({2, -1, -10});
            camera = &o.addComponent<Camera>();
            camera->orthographicSize = 8;
        });
    }
    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenAndWorldPointsAt540x960) {
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    struct Case {
        Vec3 screen, world;
    } cases[] = {
        {{270, 480, 10}, {2, -1, 0}},        // the centre, 10 in front of the camera
        {{0, 0, 0}, {2 - 4.5f, -9, -10}},    // bottom-left: 8 * 0.5625 = 4.5 across
        {{540, 960, 0}, {2 + 4.5f, 7, -10}}, // top-right
        {{405, 240, 0}, {2 + 2.25f, -5, -10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(camera->screenToWorldPoint(c.screen), c.world);
        EXPECT_EQ(camera->worldToScreenPoint(c.world), c.screen);
    }
}

TEST_F(CameraTest, FollowsTheWindowAndItsSize) {
    Screen::setSize(1080, 1920);
    // Twice the pixels at the same aspect show the same world: 2 + 4.5 = 6.5 and -1 + 8 = 7.
    EXPECT_EQ(camera->screenToWorldPoint({1080, 1920, 0}), Vec3(6.5f, 7, -10));
    camera->orthographicSize = 4;
    // With half the height now 4, y = 3 is the top edge.
    EXPECT_EQ(camera->worldToScreenPoint({2, 3, 0}), Vec3(540, 1920, 10));
}

TEST_F(CameraTest, TheMainCameraIsTheActiveTaggedOne) {
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
