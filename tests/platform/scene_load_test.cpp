#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"

using namespace eng;

namespace {

int creations = 0;

class Survivor : public Behaviour {
  public:
    static Handle<Survivor> Instance;
    void onCreate() override {
        ++creations;
        if (Instance && Instance.get() != this) {
            destroy(gameObject());
            return;
        }
        Instance = this;
        markPersistent(gameObject());
    }
    std::string_view typeName() const override { return "Survivor"; }
};
Handle<Survivor> Survivor::Instance;

class SceneLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        creations = 0;
        // Both scenes hold the survivor, as every scene that needs it does.
        engine.registerScene("Loading", [](Scene& s) {
            s.create("manager").addComponent<Survivor>();
            s.create("spinner");
        });
        engine.registerScene("HomeWork", [](Scene& s) {
            s.create("manager").addComponent<Survivor>();
            s.create("menu");
        });
        engine.loadScene("Loading");
    }
    void frame() { engine.step(1.0 / 60); }
    Engine engine;
};

TEST_F(SceneLoadTest, HeldBackLoadReportsProgressThenReplacesTheScene) {
    auto load = engine.loadSceneAsync("HomeWork");
    load->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(load->progress, 0);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(engine.activeScene().name(), "Loading");
    // Built but not live: its behaviours have not been created yet.
    EXPECT_EQ(creations, 1);

    load->allowSceneActivation = true;
    frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1);
    EXPECT_EQ(engine.activeScene().name(), "HomeWork");
    EXPECT_EQ(find("spinner"), nullptr);
    EXPECT_NE(find("menu"), nullptr);
    frame();
    // The first manager lived on; the new scene's copy removed itself.
    EXPECT_EQ(creations, 2);
    EXPECT_EQ(engine.findObjectsOfType<Survivor>().size(), 1u);
    EXPECT_EQ(Survivor::Instance->gameObject().scene(), &engine.persistentScene());
}

TEST_F(SceneLoadTest, AnUnknownSceneIsDoneAtOnceAndSaysSo) {
    LogCapture capture;
    auto load = engine.loadSceneAsync("Nowhere");
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(capture.contains("Nowhere"));
    frame();
    EXPECT_EQ(engine.activeScene().name(), "Loading");
}

} // namespace
