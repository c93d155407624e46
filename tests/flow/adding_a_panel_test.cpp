// Adding a panel to the main scene: a part that owns the panel and its operations, a builder
// that makes the panel and binds its button to the part, and one line that registers the part
// with the controller. The controller here is the game's with the part added the way the game's
// own parts are: a member and its registration (which this test cannot write into
// MainMenuControl itself, so a controller of its own holds them).
#include <gtest/gtest.h>

#include "flow/esc.h"
#include "flow/main_menu_control.h"
#include "flow/part_operations.h"
#include "flow/scene_wiring.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

// The part: the colour chooser's panel and its two operations.
class ColourChooser {
  public:
    explicit ColourChooser(ModalStack& stack) : stack(stack) {}

    // Set in the scene.
    eng::Handle<eng::SceneObject> colourPanel;

    void OpenColours() {
        show(colourPanel, true);
        stack.opened(colourPanel.get(), [this] { CloseColours(); });
    }
    void CloseColours() {
        show(colourPanel, false);
        stack.closed(colourPanel.get());
    }

    static const PartOperations<ColourChooser>& operations() {
        static const PartOperations<ColourChooser> ops{
            partOp("OpenColours", &ColourChooser::OpenColours),
            partOp("CloseColours", &ColourChooser::CloseColours),
        };
        return ops;
    }

  private:
    ModalStack& stack;
};

class ControllerWithColours : public MainMenuControl {
  public:
    ColourChooser colours{stack};

    // The one line, as it stands in the controller's constructor.
    ControllerWithColours() { registerPart(colours); }
};

// The builder: the panel on the menu canvas, named after the part's field, its close button
// bound to the part.
void buildColourPanel(eng::SceneObject& menuCanvas, ControllerWithColours& control) {
    kit::Modal panel = kit::modalPanel(menuCanvas, "colourPanel", {800, 600});
    control.colours.colourPanel = panel.root;
    kit::closeButton(
        *panel.card, control,
        bindPart(control, &ControllerWithColours::colours, &ColourChooser::CloseColours));
}

class AddingAPanelTest : public ::testing::Test {
  protected:
    static constexpr double frame = 1.0 / 60;
    eng::Engine engine;
    eng::PointerInput input;
    ControllerWithColours* control = nullptr;

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        input.install(engine);
        engine.openScene("Colours", [this](eng::Scene& scene) {
            eng::SceneObject& object = scene.create("MainMenuControl");
            control = &object.addComponent<ControllerWithColours>();
            control->gallery.contentPuzzle = &object.addChild("contentPuzzle").transform();
            eng::SceneObject& canvas = scene.create("MenuCanvas");
            canvas.addComponent<eng::Canvas>();
            canvas.addComponent<eng::RectTransform>().fill();
            canvas.addComponent<ESc>().control = control;
            buildExitMenu(canvas, *control);
            buildColourPanel(canvas, *control);
        });
        step();
    }

    void step() { engine.step(frame); }
    void backKey() {
        input.backKey();
        step();
    }
    bool shown(const char* path) const {
        const eng::SceneObject* o = engine.activeScene().find(path);
        return o && o->activeInHierarchy();
    }
    void open() {
        engine.sendMessage("MainMenuControl", "OpenColours", "");
        step();
    }
};

TEST_F(AddingAPanelTest, ItsOperationsAnswerByNameBesideTheControllersOwn) {
    for (const char* name : {"OpenColours", "CloseColours", "DoStart", "CheckLocked",
                             "SelectPuzzle", "ShowPuzzleDoneMenu", "QuitGame"})
        EXPECT_NE(control->operations().find(name), nullptr) << name;
    open();
    EXPECT_TRUE(shown("MenuCanvas/colourPanel"));
    EXPECT_EQ(control->stack.top(), control->colours.colourPanel.get());
    EXPECT_TRUE(control->call("CloseColours"));
    EXPECT_FALSE(shown("MenuCanvas/colourPanel"));
    EXPECT_EQ(control->stack.top(), nullptr);
}

TEST_F(AddingAPanelTest, TheBackKeyClosesItBeforeWhatItOpenedOver) {
    backKey();
    ASSERT_TRUE(shown("MenuCanvas/exitMenu")) << "nothing open: the exit question";
    open();
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/colourPanel"));
    EXPECT_TRUE(shown("MenuCanvas/exitMenu"));
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/exitMenu"));
}

TEST_F(AddingAPanelTest, ItsButtonCallsThePartAndLeavesTheStack) {
    open();
    const eng::Rect r = engine.activeScene()
                            .find("MenuCanvas/colourPanel/Card/CloseButton")
                            ->getComponent<eng::RectTransform>()
                            ->screenRect();
    const eng::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    input.press(at);
    step();
    input.release(at);
    step();
    EXPECT_FALSE(shown("MenuCanvas/colourPanel"));
    backKey();
    EXPECT_TRUE(shown("MenuCanvas/exitMenu")) << "the closed panel took no press of the key";
}

} // namespace
