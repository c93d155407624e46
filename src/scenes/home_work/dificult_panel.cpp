// The difficulty panel: the picked picture, the piece-count slider over it, the rotation
// toggle, the two piece styles and the start button.
#include <memory>

#include "board/jigsaw/piece_generator.h"
#include "flow/main_menu_control.h"
#include "flow/slider_script.h"
#include "scenes/difficulty_panel.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/widgets.h"
#include "scenes/menu_art.h"

namespace {

using eng::Vec2;

// The framed picture reaches from -10 to 730, between the title, which ends at 795, and the count,
// which begins at -42. Moving it means moving the slider's parts as well.
constexpr float previewY = 360;
constexpr float previewSide = 700;
constexpr float previewFrame = 20;
constexpr Vec2 styleButtonSize{310, 200};
// Each button begins 170 - 155 = 15 from the centre line, which leaves 30 between the two.
constexpr float styleButtonX = 170;
constexpr Vec2 startSize{620, 140};
constexpr Vec2 toggleSize{620, 110};
constexpr Vec2 sliderSize{820, 52};
constexpr float handleSide = 88;
// The 3 x 3 pattern shows a style best at button size.
constexpr size_t stylePattern = 0;
constexpr float iconSide = 130;
// Under the white lines of the style patterns.
constexpr eng::Color patternTile{0.27f, 0.43f, 0.72f, 1};

// Puts the frame down before the picture that lies on it. Neither takes presses, and the picture
// has no sprite until one is set through the controller's pointer.
void addPicture(eng::SceneObject& panel, MainMenuControl& control) {
    const float framed = previewSide + 2 * previewFrame;
    kit::image(kit::node(panel, "PreviewFrame", {0, previewY}, {framed, framed}),
               kit::panelSprite({framed, framed}, 28, kit::cardFill, 3, kit::cardBorder), false);
    eng::SceneObject& preview =
        kit::node(panel, "PicturePreview", {0, previewY}, {previewSide, previewSide});
    control.dificultyImagePreview = &kit::image(preview, nullptr, false);
}

// A pill track with an accent fill and a round handle.
void dressSlider(eng::Slider& slider) {
    // The slider's own object serves as the track, and the background is searched for among its
    // children. Parts that are not there are skipped, so a plainer slider can be dressed too.
    eng::SceneObject& track = slider.gameObject();
    if (eng::SceneObject* background = track.find("Background")) {
        eng::Image& image = *background->getComponent<eng::Image>();
        // Half the height as radius, 52 / 2 = 26, rounds the ends fully. The white tint below
        // keeps the colour drawn into the sprite.
        image.sprite = kit::panelSprite(sliderSize, int(sliderSize.y / 2), kit::cardBorder);
        image.color = eng::Color::white();
    }
    if (eng::Image* fill = slider.fill ? slider.fill->getComponent<eng::Image>() : nullptr) {
        fill->sprite = kit::panelSprite(sliderSize, int(sliderSize.y / 2), kit::accent);
        fill->color = eng::Color::white();
    }
    if (slider.handle) {
        // The height counts from the track that the handle stretches over, so 88 - 52 = 36 more
        // makes it 88 high and as wide as it is high.
        kit::rectOf(*slider.handle).sizeDelta = {handleSide, handleSide - sliderSize.y};
        slider.handle->getComponent<eng::Image>()->sprite = kit::panelSprite(
            {handleSide, handleSide}, int(handleSide / 2), eng::Color::white(), 8, kit::accent);
    }
}

// The slider part is laid out for a panel of its own; here it goes under the picture, its
// pattern over the preview.
void addSlider(eng::SceneObject& panel, MainMenuControl& control) {
    DifficultySlider built = buildDifficultySlider(panel);
    // Mask and preview share one centre and size; if they differ, the pattern no longer lies on
    // the picture.
    kit::place(built.puzzleMask->gameObject(), {0, previewY}, {previewSide, previewSide});
    kit::place(built.count->gameObject(), {0, -92}, {400, 100});
    built.count->fontSize = 88;
    built.count->color = kit::textColour;
    // The difficulty colour under the count; the easiest until the count first sets it.
    kit::place(built.boja->gameObject(), {0, -152}, {150, 12});
    // An empty list makes at() throw here, before the panel is finished.
    built.boja->sprite = built.script->bojeLinija.at(0);
    kit::label(panel, "PiecesLabel", "PIECES", {0, -190}, {800, 50}, 36, kit::mutedText);
    kit::place(built.slider->gameObject(), {0, -262}, sliderSize);
    dressSlider(*built.slider);
    // Has to be set before buildDificultPanel goes on to the style buttons, which read their
    // patterns through it.
    control.slider = built.script;
}

void addStyleButtons(eng::SceneObject& panel, MainMenuControl& control,
                     const SliderScript& script) {
    kit::label(panel, "StyleLabel", "PIECE STYLE", {0, -492}, {800, 50}, 36, kit::mutedText);
    // These two are looks, not styles: puzzleSprite marks the chosen button and quadSprite the
    // other, whichever style each stands for.
    control.puzzleSprite = kit::panelSprite(styleButtonSize, 26, kit::chosenFill, 6, kit::accent);
    control.quadSprite = kit::panelSprite(styleButtonSize, 26, kit::cardFill, 3, kit::cardBorder);
    const auto tile = kit::panelSprite({iconSide, iconSide}, 14, patternTile);
    // Each row ties a button to its style. The quad flag picks the pattern list and the controller
    // field, so it has to match the operation named beside it.
    const struct {
        const char* name;
        float x;
        bool quad;
        const char* key;
        const char* operation;
    } styles[] = {{"PuzzleLeft", -styleButtonX, true, "ROUND", "PuzzleQuad"},
                  {"PuzzleRight", styleButtonX, false, "DOVETAIL", "PuzzleOn"}};
    for (const auto& s : styles) {
        eng::SceneObject& o = kit::node(panel, s.name, {s.x, -620}, styleButtonSize);
        // The flags in the two rows are opposite, so one button and no more starts in the chosen
        // look, following the generator's current setting.
        const bool chosen = s.quad == PieceGenerator::puzzleQuad;
        kit::image(o, chosen ? control.puzzleSprite : control.quadSprite, true);
        kit::button(o, control, s.operation);
        eng::SceneObject& icon = kit::node(o, "Icon", {0, 20}, {iconSide, iconSide});
        kit::image(icon, tile, false);
        // The reference avoids copying a whole list of sprites for the sake of one.
        const auto& patterns = s.quad ? script.ugloviPuzzle : script.ravnePuzzle;
        kit::image(kit::node(icon, "Pattern", {0, 0}, {iconSide, iconSide}),
                   patterns.at(stylePattern), false);
        kit::label(o, "Label", s.key, {0, -70}, {290, 50}, 34, kit::textColour);
        (s.quad ? control.puzzleLeft : control.puzzleRight) = &o;
    }
}

// The button reaches from -900 to -760, which keeps it 40 below the style buttons ending at -720.
void addStartButton(eng::SceneObject& panel, MainMenuControl& control) {
    eng::SceneObject& start = kit::node(panel, "StartButton", {0, -830}, startSize);
    kit::image(start, kit::panelSprite(startSize, 44, kit::accent), true);
    kit::button(start, control, "SelectPuzzle");
    kit::label(start, "Label", "START", {0, 0}, startSize, 60, kit::darkText, true);
}

} // namespace

// Fills the menu canvas with the panel and adds its sections from the top down. The controller
// collects the panel, preview, slider, toggle and style buttons on the way, so it must outlive the
// calls bound here.
void buildDificultPanel(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    eng::SceneObject& panel = kit::fill(menuCanvas, "dificultPanel");
    // Covers the gallery, and takes the presses meant for nothing on it.
    kit::image(panel, nullptr, true).color = kit::menuBackground;
    control.dificultPanel = &panel;
    kit::label(panel, "Title", "NEW PUZZLE", {0, 850}, {760, 110}, 68, kit::textColour, true);
    // Its left edge is at 395 and the title's right edge at 380, so the two do not overlap.
    eng::SceneObject& close = kit::node(panel, "CloseButton", {450, 850}, {110, 110});
    kit::image(close, kit::panelSprite({110, 110}, 55, kit::cardFill, 3, kit::cardBorder), true);
    kit::button(close, control, "CloseSelectDificultPanel");
    kit::text(kit::node(close, "Glyph", {0, 2}, {110, 110}), "\u2715", 50, kit::textColour);
    addPicture(panel, control);
    addSlider(panel, control);
    // The toggle's return value is kept by address, so it has to refer to an object that lives on
    // in the scene.
    control.useRotToggle = &kit::toggle(panel, "RotationToggle", "ROTATE PIECES", {0, -390},
                                        toggleSize, control, "ToggleRotation");
    // Relies on addSlider having stored the script, since control.slider is dereferenced here.
    addStyleButtons(panel, control, *control.slider);
    addStartButton(panel, control);
}
