#include "flow/slider_drag_script.h"

#include "platform/ui/pointer_input.h"
#include "slider_fixture.h"

namespace {

// Counts the toggles the drag asks of the controller.
class ToggleCounter : public MainMenuControl {
  public:
    int toggles = 0;
    void onCreate() override { Instance = this; }
    // Only the toggle is listed, so the controller's start-up and its delayed calls stay out.
    void onStart() override {}
    void Toggle() { ++toggles; }
    const eng::Operations& operations() const override {
        static const eng::Operations ops{eng::op("ToggleSlidingPreview", &ToggleCounter::Toggle)};
        return ops;
    }
};

class SliderDragTest : public SliderTest {
  protected:
    eng::PointerInput input;
    ToggleCounter* controller = nullptr;

    void SetUp() override {
        SliderTest::SetUp();
        input.install(engine);
        slider->minValue = 9;
        slider->maxValue = 256;
        slider->wholeNumbers = true;
        slider->setValueWithoutNotify(100);
        slider->gameObject().addComponent<SliderDragScript>().mySlider = slider;
        controller = &engine.activeScene().create("Controller").addComponent<ToggleCounter>();
        engine.step(frame);
    }

    // Presses the middle of the slider and drags to a share of its length.
    void dragTo(float share) {
        const eng::Rect r = slider->getComponent<eng::RectTransform>()->screenRect();
        const float y = r.y + r.height / 2;
        input.press({r.x + r.width / 2, y});
        engine.step(frame);
        input.move({r.x + r.width * share, y});
        engine.step(frame);
        input.release({r.x + r.width * share, y});
        engine.step(frame);
    }
};

TEST_F(SliderDragTest, EndingADragAtTheMinimumTogglesThePreview) {
    dragTo(-0.1f);
    ASSERT_EQ(slider->value(), 9);
    EXPECT_EQ(controller->toggles, 1);
}

TEST_F(SliderDragTest, EndingADragOneStepAboveTheMinimumDoesNot) {
    dragTo(1.2f / (256 - 9));
    ASSERT_EQ(slider->value(), 10);
    EXPECT_EQ(controller->toggles, 0);
}

} // namespace
