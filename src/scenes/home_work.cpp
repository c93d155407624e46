/*
 * Assembles the main scene: host and audio objects, the picture set, the board with its play bar,
 * and the menu with the difficulty panel. MainMenuControl is the centre of it, as the builders
 * store the objects it works on in its fields and the buttons call its operations by name. Small
 * helpers at the top create placed nodes, images, texts and buttons, and the section builders
 * combine them. The controller therefore comes before the sections, and the slider before the
 * style buttons, which take their patterns from its script.
 */
#include "scenes/home_work.h"

#include <memory>
#include <string>

#include "board/jigsaw/piece_generator.h"
#include "catalogue/assets_holder.h"
#include "flow/main_menu_control.h"
#include "flow/slider_script.h"
#include "host/host_contract.h"
#include "localisation/text_manager.h"
#include "localisation/tx_loc.h"
#include "platform/camera.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "scenes/audio_objects.h"
#include "scenes/difficulty_panel.h"
#include "scenes/fit_canvas.h"
#include "scenes/game_view.h"
#include "scenes/host_objects.h"
#include "scenes/menu_art.h"
#include "scenes/picture_sets.h"

namespace {

using eng::Color;
using eng::Vec2;

// The set the game plays.
constexpr int playedSet = 0;

constexpr Color menuBackground{0.09f, 0.11f, 0.19f, 1};
constexpr Color cardFill{0.15f, 0.18f, 0.28f, 1};
constexpr Color cardBorder{0.28f, 0.33f, 0.48f, 1};
constexpr Color accent{0.98f, 0.62f, 0.22f, 1};
constexpr Color chosenFill{0.33f, 0.25f, 0.19f, 1};
constexpr Color textColour{0.95f, 0.96f, 1, 1};
constexpr Color mutedText{0.64f, 0.69f, 0.83f, 1};
constexpr Color darkText{0.14f, 0.1f, 0.06f, 1};
// Under the white lines of the style patterns.
constexpr Color patternTile{0.27f, 0.43f, 0.72f, 1};
// The low alpha darkens the strip behind the clock while the board still shows through it.
constexpr Color clockBar{0, 0, 0, 0.38f};

// The difficulty panel, in canvas units from the centre of a 1080 x 1920 canvas.
constexpr float previewY = 420;
// Centred at 420, the picture reaches from 70 to 770, and its frame of 20 from 50 to 790. The
// picture number just below depends on these figures.
constexpr float previewSide = 700;
constexpr float previewFrame = 20;
constexpr Vec2 arrowSize{120, 220};
// An arrow 120 wide centred at 470 covers 410 to 530, which clears the frame ending at 370 and
// stays inside the canvas edge at 540.
constexpr float arrowX = 470;
constexpr Vec2 styleButtonSize{310, 200};
// With a width of 310 the buttons begin 15 from the centre line, leaving 30 between them.
constexpr float styleButtonX = 170;
constexpr Vec2 startSize{620, 140};
constexpr Vec2 toggleSize{620, 110};
constexpr Vec2 sliderSize{820, 52};
constexpr float handleSide = 88;
constexpr float clockBarHeight = 140;
constexpr Vec2 backSize{220, 96};
// The 3 x 3 pattern shows a style best at button size.
constexpr size_t stylePattern = 0;
constexpr float iconSide = 130;
constexpr Vec2 switchSize{190, 80};
// A switch 190 wide reaches from 335 to 525, so 15 units remain to the edge of the canvas.
constexpr float switchX = 430;
constexpr float switchY = 900;

// Reuses a rect that is already there and adds one only when it is missing, so it can be called
// again on the same object and on objects built elsewhere.
eng::RectTransform& rectOf(eng::SceneObject& o) {
    auto* r = o.getComponent<eng::RectTransform>();
    return r ? *r : o.addComponent<eng::RectTransform>();
}

// Centred on the parent, moved by `position`.
eng::SceneObject& place(eng::SceneObject& o, Vec2 position, Vec2 size) {
    eng::RectTransform& r = rectOf(o);
    // With both anchors on one point the size below is the full size of the rect, not a difference
    // from the parent's.
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return o;
}

eng::SceneObject& node(eng::SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    return place(parent.addChild(std::move(name)), position, size);
}

// Decoration lying on a button passes false for takesHits, so that the press goes to the button's
// own image. The sprite may be null, as it is for the preview and the clock bar.
eng::Image& image(eng::SceneObject& o, std::shared_ptr<eng::Sprite> sprite, bool takesHits) {
    auto& i = o.addComponent<eng::Image>();
    i.sprite = std::move(sprite);
    i.raycastTarget = takesHits;
    return i;
}

eng::Text& text(eng::SceneObject& o, std::string shown, int fontSize, Color colour, bool bold) {
    auto& t = o.addComponent<eng::Text>();
    t.text = std::move(shown);
    t.fontSize = fontSize;
    t.color = colour;
    t.bold = bold;
    return t;
}

// A text of the loaded language, looked up again whenever the language changes.
eng::Text& caption(eng::SceneObject& parent, std::string name, const char* key, Vec2 position,
                   Vec2 size, int fontSize, Color colour, bool bold = false) {
    eng::SceneObject& o = node(parent, std::move(name), position, size);
    eng::Text& t = text(o, TextManager::GetText(key), fontSize, colour, bold);
    // The key is stored beside the text, since the looked-up string alone could not be translated
    // again.
    o.addComponent<tx_LOC>().STRING = key;
    return t;
}

// Every press clicks, then runs the operation.
eng::Button& button(eng::SceneObject& o, MainMenuControl& control, const char* operation) {
    auto& b = o.addComponent<eng::Button>();
    // Operations are given as strings, so the compiler does not notice a misspelt or renamed one;
    // a rename in MainMenuControl has to be repeated in the tables and calls here.
    b.onClick.push_back({&control, "PlayClickAudio", {}});
    b.onClick.push_back({&control, operation, {}});
    return b;
}

// Sizes lose their fraction on the way to whole pixels. With the default border of 0 the colour
// for it can be left out.
std::shared_ptr<eng::Sprite> panelSprite(Vec2 size, int radius, Color fill, int border = 0,
                                         Color borderColour = {}) {
    return roundedPanel(int(size.x), int(size.y), radius, fill, border, borderColour);
}

void addPicture(eng::SceneObject& panel, MainMenuControl& control) {
    // The frame shows on both sides of the picture, so it is counted twice: 700 + 2 * 20 = 740.
    const float framed = previewSide + 2 * previewFrame;
    image(node(panel, "PreviewFrame", {0, previewY}, {framed, framed}),
          panelSprite({framed, framed}, 28, cardFill, 3, cardBorder), false);
    eng::SceneObject& preview =
        node(panel, "PicturePreview", {0, previewY}, {previewSide, previewSide});
    // There is no picture to show yet, so the image starts without a sprite and the controller
    // gets a pointer to it.
    control.dificultyImagePreview = &image(preview, nullptr, false);

    // One sprite serves both arrows, as only the glyph on top differs.
    const auto arrow = panelSprite(arrowSize, 30, cardFill, 3, cardBorder);
    const struct {
        const char* name;
        float x;
        const char* glyph;
        const char* operation;
    } arrows[] = {{"PreviousPicture", -arrowX, "\u25C0", "PreviousPicture"},
                  {"NextPicture", arrowX, "\u25B6", "NextPicture"}};
    for (const auto& a : arrows) {
        eng::SceneObject& o = node(panel, a.name, {a.x, previewY}, arrowSize);
        image(o, arrow, true);
        button(o, control, a.operation);
        text(node(o, "Glyph", {0, 0}, arrowSize), a.glyph, 56, textColour, false);
    }
    // Starts empty and is left to the controller to fill. At a height of 56 around 20 it ends at
    // 48, just under the frame's lower edge at 50.
    control.pictureNumberDisplay =
        &text(node(panel, "PictureNumber", {0, 20}, {400, 56}), "", 40, mutedText, false);
}

// A pill track with an accent fill and a round handle.
void dressSlider(eng::Slider& slider) {
    eng::SceneObject& track = slider.gameObject();
    if (eng::SceneObject* background = track.find("Background")) {
        eng::Image& image = *background->getComponent<eng::Image>();
        // A corner radius of half the height, 52 / 2 = 26, makes the ends of the track round.
        image.sprite = panelSprite(sliderSize, int(sliderSize.y / 2), cardBorder);
        // The sprite already has its colour drawn in, so the tint is set to white to leave it
        // unchanged.
        image.color = Color::white();
    }
    // A slider without a fill, or with a fill that has no image, is left as it is.
    if (eng::Image* fill = slider.fill ? slider.fill->getComponent<eng::Image>() : nullptr) {
        fill->sprite = panelSprite(sliderSize, int(sliderSize.y / 2), accent);
        fill->color = Color::white();
    }
    if (slider.handle) {
        // The height is what the handle has beyond the track it stretches over: 88 - 52 = 36, so
        // 52 + 36 gives a square of 88.
        rectOf(*slider.handle).sizeDelta = {handleSide, handleSide - sliderSize.y};
        slider.handle->getComponent<eng::Image>()->sprite =
            panelSprite({handleSide, handleSide}, int(handleSide / 2), Color::white(), 8, accent);
    }
}

// The slider part is laid out for a panel of its own; here it goes under the picture, its
// pattern over the preview.
void addSlider(eng::SceneObject& panel, MainMenuControl& control) {
    // The part comes back with pointers to its pieces, and each is moved and restyled here. Its
    // script goes to the controller at the end, where buildMenu picks it up for the style buttons.
    DifficultySlider built = buildDifficultySlider(panel);
    // The mask gets exactly the rect of the preview, so that the pattern's lines fall on the
    // picture they divide.
    place(built.puzzleMask->gameObject(), {0, previewY}, {previewSide, previewSide});
    place(built.count->gameObject(), {0, -62}, {400, 100});
    built.count->fontSize = 88;
    built.count->color = textColour;
    // The difficulty colour under the count; the easiest until the count first sets it.
    place(built.boja->gameObject(), {0, -122}, {150, 12});
    // Access through at() throws when the list is empty, so a missing picture ends the build here.
    built.boja->sprite = built.script->bojeLinija.at(0);
    caption(panel, "PiecesLabel", "PIECES", {0, -160}, {800, 50}, 36, mutedText);
    place(built.slider->gameObject(), {0, -235}, sliderSize);
    dressSlider(*built.slider);
    control.slider = built.script;
}

// The whole row is the button, so a press on the label counts as well as one on the box. The
// controller receives the tick alone, as the part that stands for the setting.
void addRotationToggle(eng::SceneObject& panel, MainMenuControl& control) {
    eng::SceneObject& row = node(panel, "RotationToggle", {0, -370}, toggleSize);
    image(row, panelSprite(toggleSize, 30, cardFill, 3, cardBorder), true);
    button(row, control, "ToggleRotation");
    constexpr Vec2 boxSize{72, 72};
    // Measured from the row's left edge: -310 + 70 = -240 is the centre, so the box covers -276 to
    // -204 and the label starts to its right at -170.
    eng::SceneObject& box = node(row, "Box", {-toggleSize.x / 2 + 70, 0}, boxSize);
    image(box, panelSprite(boxSize, 14, {0.1f, 0.12f, 0.2f, 1}, 4, accent), false);
    eng::SceneObject& tick = node(box, "Tick", {0, 0}, {64, 64});
    image(tick, checkMark(64, accent), false);
    control.useRotToggle = &tick;
    eng::Text& label = caption(row, "Label", "ROTATE PIECES", {50, 0}, {440, 80}, 44, textColour);
    label.alignment = eng::TextAnchor::MiddleLeft;
}

void addStyleButtons(eng::SceneObject& panel, MainMenuControl& control,
                     const SliderScript& script) {
    caption(panel, "StyleLabel", "PIECE STYLE", {0, -470}, {800, 50}, 36, mutedText);
    // Despite their names the two sprites are not tied to a style: puzzleSprite is the look of the
    // chosen button and quadSprite that of the other one.
    control.puzzleSprite = panelSprite(styleButtonSize, 26, chosenFill, 6, accent);
    control.quadSprite = panelSprite(styleButtonSize, 26, cardFill, 3, cardBorder);
    const auto tile = panelSprite({iconSide, iconSide}, 14, patternTile);
    // The quad flag decides the starting look, the pattern list and the controller field of a
    // button, so it must agree with the operation in the same row.
    const struct {
        const char* name;
        float x;
        bool quad;
        const char* key;
        const char* operation;
    } styles[] = {{"PuzzleLeft", -styleButtonX, true, "ROUND", "PuzzleQuad"},
                  {"PuzzleRight", styleButtonX, false, "DOVETAIL", "PuzzleOn"}};
    for (const auto& s : styles) {
        eng::SceneObject& o = node(panel, s.name, {s.x, -600}, styleButtonSize);
        // One row has quad true and the other false, so exactly one button starts as chosen, in
        // line with the style the generator currently holds.
        const bool chosen = s.quad == PieceGenerator::puzzleQuad;
        image(o, chosen ? control.puzzleSprite : control.quadSprite, true);
        button(o, control, s.operation);
        eng::SceneObject& icon = node(o, "Icon", {0, 20}, {iconSide, iconSide});
        image(icon, tile, false);
        // Bound by reference, as just one pattern of the list is needed. The at() below throws if
        // that list is empty.
        const auto& patterns = s.quad ? script.ugloviPuzzle : script.ravnePuzzle;
        image(node(icon, "Pattern", {0, 0}, {iconSide, iconSide}), patterns.at(stylePattern),
              false);
        caption(o, "Label", s.key, {0, -70}, {290, 50}, 34, textColour);
        (s.quad ? control.puzzleLeft : control.puzzleRight) = &o;
    }
}

void addStartButton(eng::SceneObject& panel, MainMenuControl& control) {
    eng::SceneObject& start = node(panel, "StartButton", {0, -820}, startSize);
    image(start, panelSprite(startSize, 44, accent), true);
    button(start, control, "SelectPuzzle");
    caption(start, "Label", "START", {0, 0}, startSize, 60, darkText, true);
}

// Two switches in the top corners: music on the left, sound effects on the right.
void addSoundSwitches(eng::SceneObject& panel, MainMenuControl& control) {
    // Music and effects share the same two sprites, so a new look for one switch needs a sprite of
    // its own first.
    control.soundOnSprite = control.effectsOnSprite =
        panelSprite(switchSize, 30, chosenFill, 4, accent);
    control.soundOffSprite = control.effectsOffSprite =
        panelSprite(switchSize, 30, cardFill, 3, cardBorder);
    // The last column is a pointer to a controller member, which lets one loop store each image in
    // its own field.
    const struct {
        const char* name;
        float x;
        const char* key;
        const char* operation;
        eng::Handle<eng::Image> MainMenuControl::*image;
    } switches[] = {
        {"SoundSwitch", -switchX, "MUSIC", "ToggleAudio", &MainMenuControl::soundImage},
        {"EffectsSwitch", switchX, "SOUNDS", "ToggleEffects", &MainMenuControl::effectsImage}};
    for (const auto& s : switches) {
        eng::SceneObject& o = node(panel, s.name, {s.x, switchY}, switchSize);
        // Both switches are built in the off look, and the stored image is what allows the
        // controller to change it afterwards.
        control.*s.image = &image(o, control.soundOffSprite, true);
        button(o, control, s.operation);
        caption(o, "Label", s.key, {0, 0}, switchSize, 32, textColour);
    }
}

// Builds the menu's camera, canvas and panel first, because the sections are added as children of
// the panel. The canvas, the panel and the camera are each stored in the controller too.
void buildMenu(eng::Scene& scene, MainMenuControl& control) {
    eng::SceneObject& cameraObject = scene.create("MenuCamera");
    cameraObject.transform().setLocalPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<eng::Camera>();
    camera.backgroundColor = menuBackground;
    control.mainMenu = &camera;

    eng::SceneObject& canvas = scene.create("MenuCanvas");
    canvas.addComponent<eng::Canvas>();
    canvas.addComponent<FitCanvas>();
    rectOf(canvas).fill();
    control.menuCanvas = &canvas;

    eng::SceneObject& panel = canvas.addChild("dificultPanel");
    rectOf(panel).fill();
    control.dificultPanel = &panel;
    caption(panel, "Title", "NEW PUZZLE", {0, 860}, {1000, 110}, 68, textColour, true);
    addPicture(panel, control);
    addSlider(panel, control);
    addRotationToggle(panel, control);
    // Dereferences control.slider, which addSlider sets, so that call has to stay ahead of this
    // one.
    addStyleButtons(panel, control, *control.slider);
    addStartButton(panel, control);
    addSoundSwitches(panel, control);
}

// The clock and the back button over the board, in a bar along the top.
void buildPlayScreen(const GameView& view, MainMenuControl& control) {
    eng::SceneObject& bar = view.canvas->addChild("TopBar");
    eng::RectTransform& barRect = rectOf(bar);
    // The anchors span the parent's top edge and the pivot lies on it, so a width difference of 0
    // means full width and the bar hangs down by its height of 140.
    barRect.anchorMin = {0, 1};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    barRect.sizeDelta = {0, clockBarHeight};
    image(bar, nullptr, false).color = clockBar;

    eng::SceneObject& clock = bar.addChild("Clock");
    // The clock's rect covers the whole bar, so it is placed against the full width and not
    // against the space beside the back button.
    rectOf(clock).fill();
    control.timerGameDisplay = &text(clock, "00:00:00", 60, textColour, true);

    eng::SceneObject& back = bar.addChild("BackButton");
    eng::RectTransform& backRect = rectOf(back);
    backRect.anchorMin = backRect.anchorMax = {0, 0.5f};
    // With the pivot in the middle, 30 + 220 / 2 = 140 puts the button's left edge 30 units in
    // from the side of the bar.
    backRect.anchoredPosition = {30 + backSize.x / 2, 0};
    backRect.sizeDelta = backSize;
    image(back, panelSprite(backSize, 30, cardFill, 3, cardBorder), true);
    button(back, control, "LeavePuzzle");
    caption(back, "Label", "BACK", {0, 0}, backSize, 40, textColour);
    control.backButton = &back;
}

} // namespace

// The controller must exist before the play screen and the menu, as both write into its fields and
// bind buttons to it.
void buildHomeWork(eng::Scene& scene) {
    addHostObjects(scene);
    addAudioObjects(scene);
    // The holder is created inside the argument, so its importedSet exists before loading begins.
    loadPictureSetInSteps(scene, playedSet,
                          scene.create("AssetsHolder").addComponent<AssetsHolder>().importedSet);

    // The object's name is taken from the host contract's constant, so that scene and contract
    // cannot drift apart.
    auto& control =
        scene.create(std::string(HostReceiver::mainMenuControl)).addComponent<MainMenuControl>();

    // The view is a local bundle of pointers; what has to last is stored in the controller, and
    // the objects themselves belong to the scene.
    GameView view = buildGameView(scene);
    control.gameMenu = view.gameMenu;
    buildPlayScreen(view, control);
    // The board shows once a puzzle starts.
    view.gameMenu->setActive(false);

    buildMenu(scene, control);
}
