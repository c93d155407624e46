/*
 * Builds the difficulty chooser inside a given panel: a pattern preview, the piece count, a line
 * colour strip and the slider below them. The objects come first, because SliderScript is then
 * given pointers to them together with its picture lists. Moving the slider calls the script's
 * OnValueChange, and the starting look is set by hand. The returned pointers refer to components
 * that belong to the panel's objects.
 */
#include "scenes/difficulty_panel.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/jigsaw/piece_generator.h"
#include "flow/slider_drag_script.h"
#include "flow/slider_script.h"
#include "platform/files/resources.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

namespace {

// One image file per number must exist for each stem: raising a count without adding files makes
// the build of the panel throw.
constexpr int patternCount = 9;
constexpr int lineColourCount = 5;

std::shared_ptr<eng::Sprite> sliderPicture(const std::string& name) {
    const std::string relative = "Slider/" + name + ".png";
    auto file = eng::Resources::find(relative);
    if (!file) throw std::runtime_error("difficulty panel: " + relative + " is missing");
    // Only drawn, and only while the panel shows: decoded when first drawn.
    eng::ImageResult image = eng::loadImageFileWhenDrawn(*file);
    if (!image) throw std::runtime_error(image.error);
    return eng::Sprite::whole(image.texture);
}

// Numbers run from 0 to count - 1 and the list keeps that order: "line_" with 5 gives line_0 to
// line_4.
std::vector<std::shared_ptr<eng::Sprite>> sliderPictures(const std::string& stem, int count) {
    std::vector<std::shared_ptr<eng::Sprite>> list;
    for (int i = 0; i < count; ++i)
        list.push_back(sliderPicture(stem + std::to_string(i)));
    return list;
}

// Both anchors sit on one point of the parent, given as fractions of its size, so sizeDelta is the
// full size and position the offset from that point.
eng::RectTransform& rect(eng::SceneObject& object, eng::Vec2 anchor, eng::Vec2 position,
                         eng::Vec2 size) {
    auto& r = object.addComponent<eng::RectTransform>();
    r.anchorMin = anchor;
    r.anchorMax = anchor;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return r;
}

eng::RectTransform& stretched(eng::SceneObject& object) {
    auto& r = object.addComponent<eng::RectTransform>();
    r.fill();
    return r;
}

eng::Image& image(eng::SceneObject& object, eng::Color color) {
    auto& i = object.addComponent<eng::Image>();
    i.color = color;
    return i;
}

// Background, fill and handle, laid out the way Slider moves them.
eng::Slider& addSlider(eng::SceneObject& panel) {
    eng::SceneObject& object = panel.addChild("Slider");
    rect(object, {0.5f, 0.2f}, {0, 0}, {760, 60});
    auto& slider = object.addComponent<eng::Slider>();

    eng::SceneObject& background = object.addChild("Background");
    stretched(background);
    // Takes the presses for the slider, over its whole length.
    image(background, {0.16f, 0.18f, 0.24f, 1});

    eng::SceneObject& fillArea = object.addChild("Fill Area");
    stretched(fillArea);
    eng::SceneObject& fill = fillArea.addChild("Fill");
    auto& fillRect = stretched(fill);
    // Both anchors now have x = 0, so the fill starts without width, which agrees with the minimum
    // value set below.
    fillRect.anchorMax = {0, 1};
    // The fill and the handle let presses through to the background, which takes them along the
    // whole track.
    image(fill, {0.96f, 0.62f, 0.2f, 1}).raycastTarget = false;

    eng::SceneObject& handleArea = object.addChild("Handle Slide Area");
    stretched(handleArea);
    eng::SceneObject& handle = handleArea.addChild("Handle");
    auto& handleRect = handle.addComponent<eng::RectTransform>();
    handleRect.anchorMin = {0, 0};
    handleRect.anchorMax = {0, 1};
    // The anchors share one x but span the full height, so 84 is the width itself while 36 is
    // added to the track's 60, making the handle 96 high.
    handleRect.sizeDelta = {84, 36};
    image(handle, eng::Color::white()).raycastTarget = false;

    slider.minValue = difficultyMinimum;
    slider.maxValue = difficultyMaximum;
    slider.wholeNumbers = true;
    slider.handle = &handle;
    slider.fill = &fill;
    // The range is in place before the value is set. No listener is told, so buildDifficultySlider
    // has to set the first count and pattern itself.
    slider.setValueWithoutNotify(difficultyMinimum);
    return slider;
}

} // namespace

DifficultySlider buildDifficultySlider(eng::SceneObject& panel) {
    DifficultySlider built;
    eng::SceneObject& mask = panel.addChild("PuzzleMask");
    rect(mask, {0.5f, 0.62f}, {0, 0}, {620, 620});
    built.puzzleMask = &image(mask, eng::Color::white());
    built.puzzleMask->raycastTarget = false;

    eng::SceneObject& count = panel.addChild("PiecesCount");
    rect(count, {0.5f, 0.2f}, {0, 90}, {400, 80});
    built.count = &count.addComponent<eng::Text>();
    built.count->fontSize = 64;
    built.count->bold = true;

    eng::SceneObject& lineColour = panel.addChild("boja");
    rect(lineColour, {0.5f, 0.2f}, {0, -70}, {256, 24});
    built.boja = &image(lineColour, eng::Color::white());
    built.boja->raycastTarget = false;

    built.slider = &addSlider(panel);

    auto& script = panel.addComponent<SliderScript>();
    script.puzzleMask = built.puzzleMask;
    script.boja = built.boja;
    script.ugloviPuzzle = sliderPictures("pattern_quad_", patternCount);
    script.ravnePuzzle = sliderPictures("pattern_classic_", patternCount);
    script.bojeLinija = sliderPictures("line_", lineColourCount);
    script.mySlider = built.slider;
    script.noOfPicecesDisplay = built.count;
    built.script = &script;
    // The text names the script's operation to call, so renaming that operation means changing it
    // here too.
    built.slider->onValueChanged.push_back({&script, "OnValueChange", {}});
    // Shows the lowest count and its pattern until the panel first opens.
    built.count->text = "9";
    // puzzleQuad is read once, at build time, to choose the list for the first picture. front()
    // needs a list that isn't empty, which patternCount ensures.
    built.puzzleMask->sprite =
        (PieceGenerator::puzzleQuad ? script.ugloviPuzzle : script.ravnePuzzle).front();

    // Sits on the slider's own object rather than on the panel, where SliderScript is; both work
    // on the same slider.
    built.drag = &built.slider->gameObject().addComponent<SliderDragScript>();
    built.drag->mySlider = built.slider;
    return built;
}
