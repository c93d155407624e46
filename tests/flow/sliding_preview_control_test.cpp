// The sliding preview: showing and hiding it, dragging it by its grab point, sizing it by its
// slider, and its place kept in the settings store across runs.
#include "flow/sliding_preview_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/files/settings_store.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/temp_folder.h"
#include "platform/ui/pointer_input.h"
#include "progress/stored_keys.h"

namespace {

// Animation lengths below are counted in these frames: 12 make 0.2 s.
constexpr double frame = 1.0 / 60;

// One run of the game: an engine, a store file and a play-screen canvas with the panel.
struct GameRun {
    // Holds this run's settings store and scene. The pointers below lead to objects in that scene,
    // so they are good only as long as the run lives.
    eng::Engine engine;
    eng::PointerInput input;
    SlidingPreviewControl* control = nullptr;
    eng::RectTransform* panel = nullptr;
    eng::Slider* slider = nullptr;

    explicit GameRun(const std::filesystem::path& store) {
        eng::Screen::setSize(540, 960);
        // Set before the scene opens, so that everything in the scene works on this run's file.
        // Two runs given the same path, one after the other, act as a restart.
        engine.setSettings(eng::SettingsStore::open(store));
        input.install(engine);
        engine.openScene("Play", [&](eng::Scene& scene) {
            eng::SceneObject& canvasObject = scene.create("GameCanvas");
            canvasObject.addComponent<eng::Canvas>();
            auto& canvasRect = canvasObject.addComponent<eng::RectTransform>();
            canvasRect.fill();

            eng::SceneObject& marker = canvasObject.addChild("PreviewMarker");
            auto& markerRect = marker.addComponent<eng::RectTransform>();
            // Both anchors at the lower left corner make anchoredPosition a distance in canvas
            // units from that corner. The panel is anchored the same way, so its position can be
            // compared directly with the marker's.
            markerRect.anchorMin = markerRect.anchorMax = {0, 0};
            markerRect.anchoredPosition = {160, 1760};

            eng::SceneObject& panelObject = canvasObject.addChild("SlidingPreview");
            panel = &panelObject.addComponent<eng::RectTransform>();
            panel->anchorMin = panel->anchorMax = {0, 0};
            // The default side, which the size slider multiplies. Half of it, 150, is how near the
            // centre may come to an edge of the canvas.
            panel->sizeDelta = {300, 300};
            panelObject.addComponent<eng::Image>();
            control = &panelObject.addComponent<SlidingPreviewControl>();
            control->canvas = &canvasRect;
            // The place the panel flies to when hidden and starts from when shown.
            control->hidePosRectT = &markerRect;

            eng::SceneObject& sliderObject = panelObject.addChild("SizeSlider");
            sliderObject.addComponent<eng::RectTransform>();
            slider = &sliderObject.addComponent<eng::Slider>();
            slider->minValue = 0.5f;
            slider->maxValue = 2;
            // The slider calls the control by method name, so renaming OnSliderChange means
            // changing this string as well.
            slider->onValueChanged.push_back({control, "OnSliderChange", {}, {}});
            control->previewSlider = slider;
        });
        // Called only when the canvas, marker and slider are all set on the control.
        control->Init();
    }
    // Writes the store out while the engine is still alive, since members are destroyed after this
    // body. A later run on the same file then finds the stored place.
    ~GameRun() { eng::settings().flush(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(frame);
    }
    eng::Vec2 scale() const {
        const eng::Vec3 s = panel->transform().localScale();
        return {s.x, s.y};
    }
    // Shows the panel and lets the animation finish.
    void show() {
        // A finished hide leaves the panel inactive, so it is switched on before it is shown.
        panel->gameObject().setActive(true);
        control->ShowPanel(true);
        // Half a second, longer than the 22 frames in which the animation ends.
        step(30);
    }
    // Screen pixels of a point of the canvas (half a pixel a canvas unit at 540 x 960).
    static eng::Vec2 screenOf(eng::Vec2 canvasPoint) { return canvasPoint * 0.5f; }
};

} // namespace

TEST(SlidingPreview, TheStoredPlaceDecidesWhereThePanelAppears) {
    struct Case {
        const char* name;
        std::optional<eng::Vec2> stored;
        eng::Vec2 shownAt;
    };
    // A coordinate that is missing or 0 becomes 200, each axis by itself. The result is then kept
    // 150 units from every edge: on a canvas of 1080 x 1920, x = 950 becomes 1080 - 150 = 930 and
    // y = 1800 becomes 1920 - 150 = 1770.
    const Case cases[] = {
        {"nothing stored", std::nullopt, {200, 200}},
        {"hidden on the left edge", eng::Vec2{0, 350}, {200, 350}},
        {"hidden on the bottom edge", eng::Vec2{430, 0}, {430, 200}},
        // The panel, 300 units square about its centre, lies inside the 1080 x 1920 canvas.
        {"hidden part off the screen", eng::Vec2{-120.5f, 80}, {150, 150}},
        {"hidden where a larger screen had room", eng::Vec2{950, 1800}, {930, 1770}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        GameRun run(folder / "settings.db");
        // Written after Init has run, so the place has to be read when the panel is shown and not
        // before.
        if (c.stored) {
            StoredValue(keys::slidingPreviewX).setFloat(c.stored->x);
            StoredValue(keys::slidingPreviewY).setFloat(c.stored->y);
        }
        run.show();
        EXPECT_EQ(run.panel->anchoredPosition, c.shownAt);
        EXPECT_EQ(run.scale(), (eng::Vec2{1, 1}));
    }
}

TEST(SlidingPreview, APanelComesBackWhereItWasHiddenAfterARestart) {
    TempFolder folder;
    {
        // The inner scope ends the first run, and so flushes its store, before the second run
        // opens the file.
        GameRun run(folder / "settings.db");
        run.show();
        run.panel->anchoredPosition = {220.5f, 180};
        // Stores the place before the panel sets off. Afterwards the panel stands on the marker,
        // and storing that would bring it back there.
        run.control->HidePanel();
        run.step(30);
        EXPECT_FALSE(run.panel->gameObject().activeSelf());
        EXPECT_EQ(run.panel->anchoredPosition, (eng::Vec2{160, 1760}));
        EXPECT_EQ(run.scale(), (eng::Vec2{0, 0}));
    }
    GameRun again(folder / "settings.db");
    again.show();
    EXPECT_EQ(again.panel->anchoredPosition, (eng::Vec2{220.5f, 180}));
}

TEST(SlidingPreview, ShowAndHideTakeAFifthOfASecondToTravelAndGrowForAboutAThird) {
    TempFolder folder;
    GameRun run(folder / "settings.db");
    run.control->ShowPanel(true);
    // No frame has passed yet: ShowPanel itself shrinks the panel, so it never flashes up at full
    // size.
    EXPECT_LT(run.scale().x, 0.1f);
    run.step(12);
    // After 12 frames the travel is over while the growth still runs; ten more, about 0.37 s in
    // all, complete it.
    EXPECT_EQ(run.panel->anchoredPosition, (eng::Vec2{200, 200}));
    EXPECT_LT(run.scale().x, 1);
    run.step(10);
    EXPECT_EQ(run.scale(), (eng::Vec2{1, 1}));

    run.control->HidePanel();
    run.step(12);
    EXPECT_EQ(run.panel->anchoredPosition, (eng::Vec2{160, 1760}));
    // The panel stays active until it has shrunk away, because the hide still has work to do after
    // it arrives.
    EXPECT_TRUE(run.panel->gameObject().activeSelf());
    run.step(10);
    EXPECT_FALSE(run.panel->gameObject().activeSelf());
}

TEST(SlidingPreview, ShowingWithoutAnimationMovesAndSizesNothing) {
    TempFolder folder;
    GameRun run(folder / "settings.db");
    run.panel->anchoredPosition = {500, 600};
    run.panel->transform().setLocalScale({0.5f, 0.5f, 1});
    // Only x is stored, so the two checks at the end cover both cases: x is read from the store
    // and y falls back to 200. Here xPos holds the stored 10 as it is, not moved inside the
    // canvas.
    StoredValue(keys::slidingPreviewX).setFloat(10);
    run.control->ShowPanel(false);
    run.step(30);
    EXPECT_EQ(run.panel->anchoredPosition, (eng::Vec2{500, 600}));
    EXPECT_EQ(run.scale(), (eng::Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(run.control->xPos, 10);
    EXPECT_FLOAT_EQ(run.control->yPos, 200);
}

// Pressed mid-way through one animation, the other takes over and finishes; the panel never stays
// half-sized.
TEST(SlidingPreview, ShowAndHideStopEachOther) {
    TempFolder folder;
    GameRun run(folder / "settings.db");
    run.control->ShowPanel(true);
    // Five of the 12 frames of travel, so the panel is still on its way.
    run.step(5);
    // Hidden half-way out, it stores where it had got to.
    const eng::Vec2 halfWay = run.panel->anchoredPosition;
    run.control->HidePanel();
    EXPECT_FLOAT_EQ(StoredValue(keys::slidingPreviewY).getFloat(), halfWay.y);
    // Without these entries the next show goes to the default place, 200, 200, which gives the
    // later checks a known position.
    StoredValue(keys::slidingPreviewX).erase();
    StoredValue(keys::slidingPreviewY).erase();
    run.step(40);
    EXPECT_FALSE(run.panel->gameObject().activeSelf());
    EXPECT_EQ(run.scale(), (eng::Vec2{0, 0}));

    // Needed because the hide ran to its end. The show further down interrupts a hide after five
    // frames, when the panel is still active, and goes without it.
    run.panel->gameObject().setActive(true);
    run.control->ShowPanel(true);
    run.step(40);
    run.control->HidePanel();
    run.step(5);
    run.control->ShowPanel(true);
    run.step(40);
    EXPECT_TRUE(run.panel->gameObject().activeSelf());
    EXPECT_EQ(run.scale(), (eng::Vec2{1, 1}));
    // Back at the place the hide stored.
    EXPECT_EQ(run.panel->anchoredPosition, (eng::Vec2{200, 200}));
    // The interrupted hide stored the place it started from, not a point on the way to the marker.
    EXPECT_FLOAT_EQ(StoredValue(keys::slidingPreviewX).getFloat(), 200);
}

TEST(SlidingPreview, HidingThePlayScreenFinishesTheAnimationThatRuns) {
    TempFolder folder;
    GameRun run(folder / "settings.db");
    eng::SceneObject& canvas = run.control->canvas->gameObject();
    run.control->ShowPanel(true);
    run.step(3);
    // No step follows before the checks, so switching the canvas off must itself bring the
    // animation to its final state.
    canvas.setActive(false);
    EXPECT_EQ(run.scale(), (eng::Vec2{1, 1}));
    EXPECT_EQ(run.panel->anchoredPosition, (eng::Vec2{200, 200}));
    canvas.setActive(true);
    run.control->HidePanel();
    run.step(3);
    // For a hide the final state includes switching the panel off, though its last frames never
    // ran.
    canvas.setActive(false);
    EXPECT_FALSE(run.panel->gameObject().activeSelf());
    EXPECT_EQ(run.scale(), (eng::Vec2{0, 0}));
}

TEST(SlidingPreview, TheSliderSizesThePanelFromItsDefaultSide) {
    TempFolder folder;
    GameRun run(folder / "settings.db");
    run.show();
    // In the middle, where it has room to grow.
    run.panel->anchoredPosition = {540, 960};
    // At the largest side, 600, the panel spans 240 to 840 across and 660 to 1260 up, so no edge
    // pushes it away from here.
    const eng::Vec2 place = run.panel->anchoredPosition;
    struct Case {
        float value, side;
    };
    // Each side is the value times 300, not times the side before: going from 0.5 to 1 gives 300,
    // where multiplying the current 150 would leave it at 150.
    for (const Case& c : {Case{0.5f, 150}, Case{1, 300}, Case{2, 600}}) {
        run.slider->setValue(c.value);
        EXPECT_EQ(run.panel->sizeDelta, (eng::Vec2{c.side, c.side})) << c.value;
        EXPECT_EQ(run.panel->anchoredPosition, place);
    }
}

// Pressed 40 canvas units right of its centre, the panel keeps that point under the finger, up
// to the edges of the screen.
TEST(SlidingPreview, TheGrabbedPointStaysUnderThePointer) {
    TempFolder folder;
    GameRun run(folder / "settings.db");
    run.show();
    // The panel stands at 200, 200, so the grab point is 240, 200 on the canvas and 120, 100 in
    // screen pixels.
    const eng::Vec2 grab = run.panel->canvasPosition() + eng::Vec2{40, 0};
    run.input.press(GameRun::screenOf(grab));
    run.step();
    // The offset is kept in canvas units; in pixels it would be 20.
    EXPECT_EQ(run.control->offset, (eng::Vec3{40, 0, 0}));
    // These put the centre at 660, 900, then 200, 1700, then 860, 300, all within 150 to 930
    // across and 150 to 1770 up, so the edges play no part yet.
    for (eng::Vec2 to : {eng::Vec2{700, 900}, eng::Vec2{240, 1700}, eng::Vec2{900, 300}}) {
        run.input.move(GameRun::screenOf(to));
        run.step();
        EXPECT_EQ(run.panel->canvasPosition() + eng::Vec2(40, 0), to);
    }
    // Past the edge it stops there.
    run.input.move(GameRun::screenOf({-100, -40}));
    // Following the finger would put the centre at -140, -40; both coordinates stop at 150.
    run.step();
    run.input.release(GameRun::screenOf({-100, -40}));
    run.step();
    EXPECT_EQ(run.panel->anchoredPosition, (eng::Vec2{150, 150}));
}

// With its stored place on the marker itself, the show animation has no way to go; a drag during
// it must not keep it running for ever.
TEST(SlidingPreview, ADragDuringTheShowLetsItEnd) {
    TempFolder folder;
    GameRun run(folder / "settings.db");
    // The marker's own position, which lies just inside the limits of 150 and 1770, so it is not
    // moved and the distance to travel is zero.
    StoredValue(keys::slidingPreviewX).setFloat(160);
    StoredValue(keys::slidingPreviewY).setFloat(1760);
    run.control->ShowPanel(true);
    run.step(2);
    const eng::Vec2 from = GameRun::screenOf(run.panel->canvasPosition());
    run.input.press(from);
    run.step();
    // 60 and -200 pixels are 120 and -400 canvas units, which takes the panel from 160, 1760 to
    // 280, 1360.
    run.input.move(from + eng::Vec2{60, -200});
    run.step();
    run.input.release(from + eng::Vec2{60, -200});
    run.step(30);
    EXPECT_EQ(run.scale(), (eng::Vec2{1, 1}));
    // The dragged place stands: the rest of the show finishes the growth without pulling the panel
    // back to the marker.
    EXPECT_EQ(run.panel->anchoredPosition, (eng::Vec2{280, 1360}));
    // A hide after the drag must also run to its end, and it stores the dragged place.
    run.control->HidePanel();
    run.step(30);
    EXPECT_FALSE(run.panel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(StoredValue(keys::slidingPreviewX).getFloat(), 280);
}
