// The difficulty panel: the picked picture, the piece-count slider over it with the count, the
// pattern picture of the count ("PuzzleMask", over the picture preview) and the line-colour
// picture (an object named "boja"), the big boards' button beside the slider, the rotation
// toggle, the two piece styles and the start button.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "flow/main_menu_control.h"
#include "flow/slider_script.h"
#include "platform/files/resources.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/keyboard_focus.h"
#include "platform/ui/ui.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/menu_art.h"
#include "scenes/kit/sharp_picture.h"

namespace {

// Pictures 0 to 8 of either style, one for each of the nine counts, lowest first.
constexpr int patternCount = 9;
constexpr int lineColourCount = 5;

// Throws std::runtime_error if the file is not found, naming its path, or if the loader returns no
// image, passing on the loader's own text. Either one stops the building of the panel.
std::shared_ptr<eng::Sprite> sliderPicture(const std::string& name) {
    const std::string relative = "Slider/" + name + ".png";
    auto file = eng::Resources::find(relative);
    if (!file) throw std::runtime_error("difficulty panel: " + relative + " is missing");
    // Only drawn, and only while the panel shows: decoded when first drawn.
    eng::ImageResult image = eng::loadImageFileWhenDrawn(*file);
    if (!image) throw std::runtime_error(image.error);
    return eng::Sprite::whole(image.texture);
}

// The position in the list is the number in the file name, so pattern_quad_0 becomes element 0.
// The lookups by index further down rely on this.
std::vector<std::shared_ptr<eng::Sprite>> sliderPictures(const std::string& stem, int count) {
    std::vector<std::shared_ptr<eng::Sprite>> list;
    for (int i = 0; i < count; ++i)
        list.push_back(sliderPicture(stem + std::to_string(i)));
    return list;
}

// Both anchors are the same point of the parent, so the rectangle does not stretch with it:
// sizeDelta is then the size itself and the position is an offset from that point. An anchor of
// {0.5, 0.2} is the middle of the width, a fifth of the way up.
eng::RectTransform& rect(eng::SceneObject& object, eng::Vec2 anchor, eng::Vec2 position,
                         eng::Vec2 size) {
    auto& r = object.addComponent<eng::RectTransform>();
    r.anchorMin = anchor;
    r.anchorMax = anchor;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return r;
}

// Fills the parent, so a later change to the slider's size carries over to these children without
// touching them.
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
    // A first size: the two-argument addSlider below places the same track anew at 600 by 52.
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
    // Left and right anchor both at 0 make a fill of no width but full height, which the slider
    // then widens as its value grows.
    fillRect.anchorMax = {0, 1};
    // Fill and handle let presses through to the background, which takes them for the whole
    // slider.
    image(fill, {0.96f, 0.62f, 0.2f, 1}).raycastTarget = false;

    eng::SceneObject& handleArea = object.addChild("Handle Slide Area");
    stretched(handleArea);
    eng::SceneObject& handle = handleArea.addChild("Handle");
    auto& handleRect = handle.addComponent<eng::RectTransform>();
    handleRect.anchorMin = {0, 0};
    handleRect.anchorMax = {0, 1};
    // Across, the anchors meet, so 84 is the width; upwards they span the track, so 36 is added to
    // its height: 60 + 36 = 96.
    handleRect.sizeDelta = {84, 36};
    image(handle, eng::Color::white()).raycastTarget = false;

    slider.minValue = difficultyMinimum;
    slider.maxValue = difficultyMaximum;
    slider.wholeNumbers = true;
    slider.handle = &handle;
    slider.fill = &fill;
    // Sets the value without calling listeners, so the label and pattern of the lowest count are
    // set by hand in buildDifficultySlider.
    slider.setValueWithoutNotify(difficultyMinimum);
    return slider;
}

using eng::Vec2;

constexpr float previewY = 360;
constexpr float previewSide = 700;
constexpr float previewFrame = 20;
constexpr Vec2 styleButtonSize{310, 200};
constexpr float styleButtonX = 170;
constexpr Vec2 startSize{620, 140};
constexpr Vec2 toggleSize{620, 110};
// The slider leaves room at its right for the big boards' button.
constexpr Vec2 sliderSize{600, 52};
// The track spans -420 to 180 and the button, 190 wide around 300, starts at 205, which leaves 25
// between them. Moving or widening one means checking the other.
constexpr float sliderX = -120;
constexpr Vec2 moreSize{190, 88};
constexpr float moreX = 300;
constexpr float handleSide = 88;
// The 3 x 3 pattern shows a style best at button size.
constexpr size_t stylePattern = 0;
constexpr float iconSide = 130;
// Under the white lines of the style patterns.
constexpr eng::Color patternTile{0.27f, 0.43f, 0.72f, 1};

void addPicture(eng::SceneObject& panel, MainMenuControl& control) {
    const float framed = previewSide + 2 * previewFrame;
    kit::image(kit::node(panel, "PreviewFrame", {0, previewY}, {framed, framed}),
               kit::panelSprite({framed, framed}, 28, kit::cardFill, 3, kit::cardBorder), false);
    eng::SceneObject& preview =
        kit::node(panel, "PicturePreview", {0, previewY}, {previewSide, previewSide});
    control.choice.dificultyImagePreview = &kit::image(preview, nullptr, false);
}

// A pill track with an accent fill and a round handle.
void dressSlider(eng::Slider& slider) {
    eng::SceneObject& track = slider.gameObject();
    if (eng::SceneObject* background = track.find("Background")) {
        eng::Image& image = *background->getComponent<eng::Image>();
        // A corner radius of half the height, 26 for 52, rounds the ends fully. The colour goes
        // back to white because it tints the sprite, and the dark colour given when the track was
        // built would darken it.
        image.sprite = kit::panelSprite(sliderSize, int(sliderSize.y / 2), kit::cardBorder);
        image.color = eng::Color::white();
    }
    if (eng::Image* fill = slider.fill ? slider.fill->getComponent<eng::Image>() : nullptr) {
        fill->sprite = kit::panelSprite(sliderSize, int(sliderSize.y / 2), kit::accent);
        fill->color = eng::Color::white();
    }
    if (slider.handle) {
        // The handle's height is the track's plus this value, so 88 - 52 = 36 gives 52 + 36 = 88
        // and a square handle, which the corner radius of 44 turns into a circle.
        kit::rectOf(*slider.handle).sizeDelta = {handleSide, handleSide - sliderSize.y};
        slider.handle->getComponent<eng::Image>()->sprite = kit::panelSprite(
            {handleSide, handleSide}, int(handleSide / 2), eng::Color::white(), 8, kit::accent);
    }
}

// The slider part is laid out for a panel of its own; here it goes under the picture, its
// pattern over the preview.
void addSlider(eng::SceneObject& panel, MainMenuControl& control) {
    DifficultySlider built = buildDifficultySlider(panel, control.choices, control.picked);
    // Same centre and size as PicturePreview, so the pattern's lines fall on the picture; the two
    // must change together.
    kit::place(built.puzzleMask->gameObject(), {0, previewY}, {previewSide, previewSide});
    kit::place(built.count->gameObject(), {0, -92}, {400, 100});
    built.count->fontSize = 88;
    built.count->color = kit::textColour;
    // The difficulty colour under the count; the easiest until the count first sets it.
    kit::place(built.lineColour->gameObject(), {0, -152}, {150, 12});
    // Needs the line colours, which buildDifficultySlider has loaded by now; at() would throw on
    // an empty list.
    built.lineColour->sprite = built.script->lineColours.at(0);
    kit::label(panel, "PiecesLabel", "PIECES", {0, -190}, {800, 50}, 36, kit::mutedText);
    kit::place(built.slider->gameObject(), {sliderX, -262}, sliderSize);
    dressSlider(*built.slider);
    control.choice.slider = built.script;
    // Added after the script's own binding, so the list holds OnValueChange first and sliderMoved
    // second.
    built.slider->onValueChanged.push_back(
        kit::call(control, &MainMenuControl::choice, &PuzzleChoice::sliderMoved));
}

// Beside the slider: each press chooses the next big board, from 324 to 1024 pieces.
void addMorePiecesButton(eng::SceneObject& panel, MainMenuControl& control) {
    // Both looks are made once and kept in control.choice, so marking the button as chosen takes a
    // change of sprite and no new drawing. It starts with the plain one.
    control.choice.bigBoardSprite =
        kit::panelSprite(moreSize, int(moreSize.y / 2), kit::cardFill, 3, kit::cardBorder);
    control.choice.bigBoardChosenSprite =
        kit::panelSprite(moreSize, int(moreSize.y / 2), kit::chosenFill, 6, kit::accent);
    eng::SceneObject& more = kit::node(panel, "MorePiecesButton", {moreX, -262}, moreSize);
    control.choice.morePiecesButton = &kit::image(more, control.choice.bigBoardSprite, true);
    kit::button(more, control,
                kit::call(control, &MainMenuControl::choice, &PuzzleChoice::MorePieces));
    kit::label(more, "Label", "MORE", {0, 0}, moreSize, 34, kit::textColour, true);
}

void addStyleButtons(eng::SceneObject& panel, MainMenuControl& control,
                     const SliderScript& script) {
    kit::label(panel, "StyleLabel", "PIECE STYLE", {0, -492}, {800, 50}, 36, kit::mutedText);
    // Despite their names the two sprites are looks and not styles: puzzleSprite marks the chosen
    // button, quadSprite the other one.
    control.choice.puzzleSprite =
        kit::panelSprite(styleButtonSize, 26, kit::chosenFill, 6, kit::accent);
    control.choice.quadSprite =
        kit::panelSprite(styleButtonSize, 26, kit::cardFill, 3, kit::cardBorder);
    const auto tile = kit::panelSprite({iconSide, iconSide}, 14, patternTile);
    // In this table quad goes with the round patterns and PuzzleQuad, on the left; the row without
    // it has the dovetail patterns and PuzzleOn.
    const struct {
        const char* name;
        float x;
        bool quad;
        const char* key;
        void (PuzzleChoice::*choose)();
    } styles[] = {{"PuzzleLeft", -styleButtonX, true, "ROUND", &PuzzleChoice::PuzzleQuad},
                  {"PuzzleRight", styleButtonX, false, "DOVETAIL", &PuzzleChoice::PuzzleOn}};
    for (const auto& s : styles) {
        eng::SceneObject& o = kit::node(panel, s.name, {s.x, -620}, styleButtonSize);
        // True for exactly one button: with Round set, the left row compares true == true and the
        // right one false == true; with the other style it is the reverse.
        const bool chosen = s.quad == (control.choices.style == PieceStyle::Round);
        kit::image(o, chosen ? control.choice.puzzleSprite : control.choice.quadSprite, true);
        kit::button(o, control, kit::call(control, &MainMenuControl::choice, s.choose));
        eng::SceneObject& icon = kit::node(o, "Icon", {0, 20}, {iconSide, iconSide});
        kit::image(icon, tile, false);
        const auto& patterns = s.quad ? script.roundPatterns : script.dovetailPatterns;
        eng::SceneObject& pattern = kit::node(icon, "Pattern", {0, 0}, {iconSide, iconSide});
        kit::image(pattern, patterns.at(stylePattern), false);
        // Its thin lines shown at a fraction of the picture's size, whatever the window's.
        pattern.addComponent<SharpPicture>().picture = patterns.at(stylePattern);
        kit::label(o, "Label", s.key, {0, -70}, {290, 50}, 34, kit::textColour).fitGroup =
            "PieceStyles";
        (s.quad ? control.choice.puzzleLeft : control.choice.puzzleRight) = &o;
    }
}

void addStartButton(eng::SceneObject& panel, MainMenuControl& control) {
    eng::SceneObject& start = kit::node(panel, "StartButton", {0, -830}, startSize);
    kit::image(start, kit::panelSprite(startSize, 44, kit::accent), true);
    kit::button(start, control, kit::call(control, &MainMenuControl::play, &Play::SelectPuzzle));
    // Keyboard focus starts on this button, as it does on the field of the code entry panel.
    start.addComponent<eng::DefaultFocus>();
    kit::label(start, "Label", "START", {0, 0}, startSize, 60, kit::darkText, true);
}

} // namespace

// Creates the parts first, then the SliderScript on the panel itself, wires them together and
// returns pointers to them for the caller to place. The script keeps the addresses of choices and
// picked, so both must outlive the panel.
DifficultySlider buildDifficultySlider(eng::SceneObject& panel, PuzzleChoices& choices,
                                       const PickedPicture& picked) {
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
    built.lineColour = &image(lineColour, eng::Color::white());
    built.lineColour->raycastTarget = false;

    built.slider = &addSlider(panel);

    auto& script = panel.addComponent<SliderScript>();
    script.choices = &choices;
    script.picked = &picked;
    script.puzzleMask = built.puzzleMask;
    script.lineColour = built.lineColour;
    script.roundPatterns = sliderPictures("pattern_quad_", patternCount);
    script.dovetailPatterns = sliderPictures("pattern_classic_", patternCount);
    script.lineColours = sliderPictures("line_", lineColourCount);
    script.pieceSlider = built.slider;
    script.pieceCountLabel = built.count;
    built.script = &script;
    // Nine counts on one track: an equal share of it each, however far apart their values, and
    // an arrow key's step.
    built.slider->stops = SliderScript::countStops();
    // The binding hands its target back as a plain Behaviour. The cast to SliderScript holds
    // because target is that script, so target and call must be changed together.
    eng::OpBinding change;
    change.target = &script;
    change.call = [](eng::Behaviour& b) { static_cast<SliderScript&>(b).OnValueChange(); };
    built.slider->onValueChanged.push_back(std::move(change));
    // Shows the lowest count and its pattern until the panel first opens.
    built.count->text = "9";
    // front() is the pattern of 9 pieces, the lowest count; it must agree with the text "9" above
    // and with difficultyMinimum.
    built.puzzleMask->sprite =
        (choices.style == PieceStyle::Round ? script.roundPatterns : script.dovetailPatterns)
            .front();
    return built;
}

// The order of the parts matters: the slider part goes on after the picture so that its pattern
// lies on top, and the style buttons come after the slider because they read their patterns from
// the script stored in control.choice.slider.
void buildDificultPanel(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    eng::SceneObject& panel = kit::fill(menuCanvas, "dificultPanel");
    // Covers the gallery, and takes the presses meant for nothing on it.
    kit::image(panel, nullptr, true).color = kit::menuBackground;
    control.choice.dificultPanel = &panel;
    kit::label(panel, "Title", "NEW PUZZLE", {0, 850}, {760, 110}, 68, kit::textColour, true);
    eng::SceneObject& close = kit::node(panel, "CloseButton", {450, 850}, {110, 110});
    kit::image(close, kit::panelSprite({110, 110}, 55, kit::cardFill, 3, kit::cardBorder), true);
    kit::button(
        close, control,
        kit::call(control, &MainMenuControl::choice, &PuzzleChoice::CloseSelectDificultPanel));
    kit::text(kit::node(close, "Glyph", {0, 2}, {110, 110}), "\u2715", 50, kit::textColour);
    addPicture(panel, control);
    addSlider(panel, control);
    addMorePiecesButton(panel, control);
    control.choice.useRotToggle =
        &kit::toggle(panel, "RotationToggle", "ROTATE PIECES", {0, -390}, toggleSize, control,
                     kit::call(control, &MainMenuControl::choice, &PuzzleChoice::ToggleRotation));
    addStyleButtons(panel, control, *control.choice.slider);
    addStartButton(panel, control);
}
