/*
 * Builds a small scene in which a slider, a script and a few images and a label are joined through
 * plain pointers, ready for a test body to move the slider and look at what changed. SetUp fills
 * in the choices and the picture index first, then creates the objects, connects them and steps
 * one frame. The static helpers make the rects and the named sprites, and nameOf turns an image
 * back into a name to compare.
 */
#pragma once
// The difficulty slider wired by hand on a canvas, with small named pictures,
// so the count table is checked apart from the generated artwork.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/picked_picture.h"
#include "flow/puzzle_choices.h"
#include "flow/slider_script.h"
#include "platform/files/settings_store.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui.h"

class SliderTest : public ::testing::Test {
  protected:
    static constexpr double frame = 1.0 / 60;

    eng::Engine engine;
    // What the slider chooses into and reads: the style, whether a saved puzzle is kept, and the
    // picked picture whose entries it forgets.
    PuzzleChoices choices;
    PickedPicture picked;
    // This and the pointers below stay null until SetUp has run, and point at components of
    // objects in the engine's scene, so a derived fixture calls this SetUp before using them.
    SliderScript* script = nullptr;
    eng::Slider* slider = nullptr;
    eng::Image* mask = nullptr;
    eng::Image* lineImage = nullptr; // the field lineColour
    eng::Image* namedBoja = nullptr; // the active object named "boja"
    eng::Text* count = nullptr;

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        choices.style = PieceStyle::Round;
        picked.index = 7;
        engine.openScene("Slider", [&](eng::Scene& scene) {
            eng::SceneObject& canvas = scene.create("Canvas");
            canvas.addComponent<eng::Canvas>();
            canvas.addComponent<eng::RectTransform>().fill();
            eng::SceneObject& panel = child(canvas, "Panel");
            script = &panel.addComponent<SliderScript>();
            mask = &child(panel, "PuzzleMask").addComponent<eng::Image>();
            lineImage = &child(panel, "LineColour").addComponent<eng::Image>();
            // Not handed to the script below, unlike lineImage: only its name and place in the
            // scene connect it.
            namedBoja = &child(panel, "boja").addComponent<eng::Image>();
            count = &child(panel, "Count").addComponent<eng::Text>();

            eng::SceneObject& sliderObject = child(panel, "Slider");
            // child() has already added the rect, so it is fetched here and its fill overridden.
            auto& area = *sliderObject.getComponent<eng::RectTransform>();
            area.fill();
            area.sizeDelta = {800, 60};
            area.anchorMin = area.anchorMax = {0.5f, 0.5f};
            child(sliderObject, "Background").addComponent<eng::Image>();
            slider = &sliderObject.addComponent<eng::Slider>();
            slider->minValue = 1;
            slider->maxValue = 1000;
            // The handler is given by name, so a rename of the script's operation must be repeated
            // here.
            slider->onValueChanged.push_back({script, "OnValueChange", {}, {}});

            script->choices = &choices;
            script->picked = &picked;
            script->puzzleMask = mask;
            script->lineColour = lineImage;
            script->pieceSlider = slider;
            script->pieceCountLabel = count;
            script->roundPatterns = sprites("quad", 9);
            // Numbered from zero: classic0 to classic8.
            script->dovetailPatterns = sprites("classic", 9);
            script->lineColours = sprites("line", 5);
        });
        engine.step(frame);
    }

    static eng::SceneObject& child(eng::SceneObject& parent, const std::string& name) {
        eng::SceneObject& c = parent.addChild(name);
        c.addComponent<eng::RectTransform>().fill();
        return c;
    }

    // The blank textures are all alike, so the name alone tells one picture from another.
    static std::shared_ptr<eng::Sprite> sprite(const std::string& name) {
        auto s = eng::Sprite::whole(std::make_shared<eng::Texture>(4, 4));
        s->name = name;
        return s;
    }

    static std::vector<std::shared_ptr<eng::Sprite>> sprites(const std::string& stem, int n) {
        std::vector<std::shared_ptr<eng::Sprite>> list;
        for (int i = 0; i < n; ++i)
            list.push_back(sprite(stem + std::to_string(i)));
        return list;
    }

    // An image without a sprite gives "none" instead of dereferencing null.
    static std::string nameOf(const eng::Image& image) {
        return image.sprite ? image.sprite->name : "none";
    }
};
