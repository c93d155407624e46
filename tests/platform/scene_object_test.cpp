/*
 * Small hierarchies are built in openScene's callback and then checked for lookup, hook order,
 * deferred destruction and transforms. No hook runs inside the callback; create and enable follow
 * when the scene goes live, start and update come with engine.step(). Recorder writes its hooks to
 * a journal shared by the tests, which is cleared between actions so that a comparison shows just
 * what the last action caused.
 */
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/scene/engine.h"

using namespace eng;

namespace {

// Records its hooks into a shared journal as "<object>.<hook>".
std::vector<std::string> journal;

// Entries carry the object's name, so objects within a test need different names to be told apart.
// The destroy hook reads that name too, which requires the object to be alive while its hooks run.
class Recorder : public Behaviour {
  public:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void note(const char* hook) { journal.push_back(gameObject().name + "." + hook); }
};

class SceneObjectTest : public ::testing::Test {
  protected:
    // The journal outlives a test, so entries left by the one before must go before a scene is
    // opened.
    void SetUp() override { journal.clear(); }
    Engine engine;
};

} // namespace

TEST_F(SceneObjectTest, ChildrenByIndexNameAndPath) {
    Scene& s = engine.openScene("S", [](Scene& s) {
        SceneObject& root = s.create("root");
        root.addChild("a").addChild("deep");
        root.addChild("b");
    });
    SceneObject* root = s.find("root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(1)->name, "b");
    // An index past the end gives null instead of failing.
    EXPECT_EQ(root->child(2), nullptr);
    EXPECT_EQ(root->find("a/deep")->name, "deep");
    EXPECT_EQ(root->find("missing"), nullptr);
    // SceneObject::find takes a path relative to the object, while Engine::find takes one that
    // starts at a root. A bare name such as "deep" is found at any depth.
    EXPECT_EQ(engine.find("root/a/deep"), root->find("a/deep"));
    EXPECT_EQ(engine.find("deep"), root->find("a/deep"));
}

TEST_F(SceneObjectTest, FindSkipsInactiveObjects) {
    engine.openScene("S", [](Scene& s) { s.create("root").addChild("hidden").setActive(false); });
    EXPECT_EQ(engine.find("hidden"), nullptr);
    EXPECT_EQ(engine.find("root/hidden"), nullptr);
}

TEST_F(SceneObjectTest, HooksRunInHierarchyOrderOnceTheSceneIsLive) {
    engine.openScene("S", [](Scene& s) {
        SceneObject& p = s.create("p");
        p.addComponent<Recorder>();
        p.addChild("c").addComponent<Recorder>();
        EXPECT_TRUE(journal.empty()) << "no hook may run while the scene is built";
    });
    // An object gets both create and enable before its child gets either.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.create", "p.enable", "c.create", "c.enable"}));
    journal.clear();
    engine.step(0.1);
    engine.step(0.1);
    // The first step runs the start hooks of both objects before any update; the second step has
    // only updates left.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.start", "c.start", "p.update", "c.update",
                                                 "p.update", "c.update"}));
}

TEST_F(SceneObjectTest, DeactivatingAParentDisablesTheSubtreeAndCreatesLateChildrenOnActivation) {
    Scene& s = engine.openScene("S", [](Scene& s) {
        SceneObject& p = s.create("p");
        p.addComponent<Recorder>();
        SceneObject& c = p.addChild("c");
        c.addComponent<Recorder>();
        // Switched off while the scene is built, c gets no create hook until it is first
        // activated.
        c.setActive(false);
    });
    SceneObject& p = *s.find("p");
    SceneObject& c = *p.child(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.create", "p.enable"}));
    journal.clear();
    c.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.create", "c.enable"}));
    journal.clear();
    p.setActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
    // Disabling goes from parent to child, the opposite of the order in which a subtree is
    // destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.disable", "c.disable"}));
    journal.clear();
    engine.step(0.1);
    EXPECT_TRUE(journal.empty()) << "an inactive behaviour neither starts nor updates";
}

TEST_F(SceneObjectTest, DestroyIsDeferredAndTakesTheSubtree) {
    Scene& s = engine.openScene("S", [](Scene& s) {
        SceneObject& p = s.create("p");
        p.addComponent<Recorder>();
        p.addChild("c").addComponent<Recorder>();
    });
    // Handles are used because they turn false once their target is gone, where a plain pointer
    // would dangle.
    Handle<SceneObject> p(s.find("p"));
    Handle<SceneObject> c(p->child(0));
    Handle<Recorder> r(c->getComponent<Recorder>());
    // This step uses up the start hooks, so after the clear the journal holds only what follows
    // destroy().
    engine.step(0.1);
    journal.clear();
    destroy(*p);
    EXPECT_TRUE(p) << "still there until the end of the frame";
    engine.step(0.1);
    EXPECT_FALSE(p);
    EXPECT_FALSE(c);
    EXPECT_FALSE(r);
    EXPECT_EQ(s.rootCount(), 0);
    // Objects marked for destruction still get their update in that last frame. Then the child is
    // disabled and destroyed before its parent, so its hooks run while the parent still exists.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.update", "c.update", "c.disable", "c.destroy",
                                                 "p.disable", "p.destroy"}));
}

TEST_F(SceneObjectTest, AddingAComponentToALiveObjectRunsItsHooksAtOnce) {
    Scene& s = engine.openScene("S", [](Scene& s) { s.create("o"); });
    s.find("o")->addComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"o.create", "o.enable"}));
}

TEST_F(SceneObjectTest, EulerAnglesReadBackNormalisedAndQuarterTurnsExact) {
    Scene& s = engine.openScene("S", [](Scene& s) { s.create("o"); });
    Transform& t = s.find("o")->transform();
    // Angles read back from 0 up to but not including 360: -90 gives 270 and 450 gives 90. The
    // checks are exact, so rounding noise from a quarter turn's sine or cosine would fail them.
    struct Case {
        float set, read;
    } cases[] = {{-90, 270}, {90, 90}, {180, 180}, {270, 270}, {360, 0}, {450, 90}, {-360, 0}};
    for (auto [set, read] : cases) {
        t.setLocalEulerAngles({0, 0, set});
        EXPECT_EQ(t.localEulerAngles().z, read) << set;
        EXPECT_EQ(t.eulerAngles().z, read) << set;
    }
    t.setLocalEulerAngles({0, 0, 0});
    // Two full circles in quarter turns, each built on the one before, so a small error would add
    // up. The fourth turn reads 0 and the fifth 90.
    for (int i = 1; i <= 8; ++i) {
        t.rotate({0, 0, 90});
        EXPECT_EQ(t.eulerAngles().z, float((i * 90) % 360));
    }
}

TEST_F(SceneObjectTest, WorldPlacementThroughParents) {
    Scene& s = engine.openScene("S", [](Scene& s) {
        SceneObject& p = s.create("p");
        p.transform().setLocalPosition({10, 0, 0});
        p.transform().setLocalScale({2, 2, 2});
        p.transform().setLocalEulerAngles({0, 0, 90});
        p.addChild("c").transform().setLocalPosition({1, 0, 0});
        s.create("other");
    });
    SceneObject& c = *s.find("p/c");
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then moved by
    // the parent's (10, 0, 0).
    EXPECT_EQ(c.transform().position(), Vec3(10, 2, 0));
    EXPECT_EQ(c.transform().eulerAngles().z, 90.f);

    // The new parent has no offset, turn or scale, so the child's local values must take over what
    // the old parent gave it: scale 2 and 90 degrees.
    c.setParent(s.find("other"));
    EXPECT_EQ(c.transform().position(), Vec3(10, 2, 0)) << "re-parenting keeps the world place";
    EXPECT_EQ(c.transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(c.transform().eulerAngles().z, 90.f);

    c.transform().setPosition({0, 0, 5});
    EXPECT_EQ(c.transform().localPosition(), Vec3(0, 0, 5));
}

TEST_F(SceneObjectTest, GeneralRotationsRoundTripThroughTheMatrix) {
    Vec3 angles[] = {{10, 20, 30}, {350, 5, 200}, {0, 90, 45}, {45, 0, 0}};
    for (Vec3 a : angles) {
        Vec3 back = eulerFromRotation(Mat4::rotationEuler(a));
        // Different angle triples can describe the same rotation, so the matrices are compared and
        // not the angles.
        Mat4 m1 = Mat4::rotationEuler(a), m2 = Mat4::rotationEuler(back);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(m1.m[i], m2.m[i], 1e-5) << a.x << a.y << a.z;
    }
}
