/*
 * Builds the whole chooser once, with its panel hidden, and leaves the behaviour to
 * LanguageChoice. That component gets pointers to the panel, the language buttons, the two button
 * sprites and the label for the chosen name. Buttons are wired by operation name: Choose,
 * OpenChooser and CloseChooser go to LanguageChoice, and Open goes to a SceneOpener on the page
 * button itself. The helpers at the top make the nodes, texts and button faces that the two
 * builder functions combine.
 */
#include "scenes/language_chooser.h"

#include <string>

#include "flow/main_menu_control.h"
#include "localisation/language_choice.h"
#include "localisation/languages.h"
#include "localisation/text_manager.h"
#include "localisation/tx_loc.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "scenes/menu_art.h"
#include "scenes/scene_opener.h"

namespace {

using eng::Color;
using eng::Vec2;

constexpr Color shade{0, 0, 0, 0.6f};
constexpr Color cardFill{0.15f, 0.18f, 0.28f, 1};
constexpr Color cardBorder{0.28f, 0.33f, 0.48f, 1};
constexpr Color chosenFill{0.33f, 0.25f, 0.19f, 1};
constexpr Color accent{0.98f, 0.62f, 0.22f, 1};
constexpr Color textColour{0.95f, 0.96f, 1, 1};
constexpr Color darkText{0.14f, 0.1f, 0.06f, 1};

// In canvas units from the centre of a 1080 x 1920 canvas.
constexpr Vec2 cardSize{1000, 1820};
constexpr Vec2 languageSize{450, 96};
// Buttons 450 wide centred at 235 either side leave 20 between the columns and 40 to the edges of
// the card.
constexpr float columnX = 235;
constexpr float firstRowY = 650;
// Eight more than a button's height, which is the gap between rows.
constexpr float rowStep = 104;
constexpr Vec2 pageButtonSize{450, 96};
constexpr float pagesY = -735;
constexpr float closeY = -845;
constexpr Vec2 openerSize{190, 110};
// With its size of 190 x 110, the opener ends 15 short of the canvas's right edge and 85 above its
// bottom edge.
constexpr Vec2 openerAt{430, -820};

eng::SceneObject& node(eng::SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
    eng::SceneObject& o = parent.addChild(std::move(name));
    auto& r = o.addComponent<eng::RectTransform>();
    r.anchoredPosition = at;
    r.sizeDelta = size;
    return o;
}

eng::Text& text(eng::SceneObject& parent, std::string shown, Vec2 size, int fontSize, Color colour,
                bool bold = false) {
    eng::SceneObject& o = node(parent, "Label", {0, 0}, size);
    auto& t = o.addComponent<eng::Text>();
    t.text = std::move(shown);
    t.fontSize = fontSize;
    t.color = colour;
    t.bold = bold;
    return t;
}

// A text of the loaded language, looked up again whenever the language changes.
void caption(eng::SceneObject& parent, const char* key, Vec2 size, int fontSize, Color colour,
             bool bold = false) {
    eng::Text& t = text(parent, TextManager::GetText(key), size, fontSize, colour, bold);
    // The component goes on the label's own object, next to the Text it has to refresh; the lookup
    // above only supplies the first text.
    t.gameObject().addComponent<tx_LOC>().STRING = key;
}

// Makes an existing node a button: the sprite as its face, then two click entries. The Image is
// returned so that the caller can keep it and change its look later.
eng::Image& buttonFace(eng::SceneObject& o, std::shared_ptr<eng::Sprite> sprite,
                       MainMenuControl& control, eng::Behaviour& target, const char* operation,
                       eng::OpArg arg = {}) {
    auto& image = o.addComponent<eng::Image>();
    image.sprite = std::move(sprite);
    auto& b = o.addComponent<eng::Button>();
    // The click sound is listed before the operation, and each button made here gets it.
    b.onClick.push_back({&control, "PlayClickAudio", {}});
    // The operation is bound by its name as a string, so renaming it on the target does not fail
    // to compile here.
    b.onClick.push_back({&target, operation, std::move(arg)});
    return image;
}

// The sprite is painted at the size of the node that shows it, so the corner radius of 30 is not
// stretched.
std::shared_ptr<eng::Sprite> pill(Vec2 size, Color fill, int border = 0, Color edge = {}) {
    return roundedPanel(int(size.x), int(size.y), 30, fill, border, edge);
}

// One face sprite serves both buttons. The scene's name is used twice, as the name of the button's
// object and as the scene its SceneOpener opens.
void addPageButtons(eng::SceneObject& card, MainMenuControl& control) {
    const struct {
        const char* scene;
        const char* key;
        float x;
    } pages[] = {{"GamePage", "GAME PAGE", -columnX}, {"GalleryPage", "GALLERY PAGE", columnX}};
    const auto face = pill(pageButtonSize, cardFill, 3, cardBorder);
    for (const auto& p : pages) {
        eng::SceneObject& o = node(card, p.scene, {p.x, pagesY}, pageButtonSize);
        auto& opener = o.addComponent<SceneOpener>();
        opener.sceneName = p.scene;
        buttonFace(o, face, control, opener, "Open");
        caption(o, p.key, pageButtonSize, 38, textColour);
    }
}

} // namespace

void addLanguageChooser(eng::Scene& scene, eng::SceneObject& canvas, eng::SceneObject& host,
                        MainMenuControl& control) {
    // On an object of its own, so that it starts (and applies the stored choice) with the scene.
    auto& choice = scene.create("LanguageChoice").addComponent<LanguageChoice>();
    eng::SceneObject& panel = canvas.addChild("languagePanel");
    panel.addComponent<eng::RectTransform>().fill();
    // The shade fills the canvas at alpha 0.6, so the menu behind the card stays visible but
    // dimmed.
    panel.addComponent<eng::Image>().color = shade;
    choice.panel = &panel;
    // Both looks have the size of a language button, so swapping one for the other changes only
    // the fill and the border, 5 wide when chosen and 3 when plain.
    choice.chosenSprite = pill(languageSize, chosenFill, 5, accent);
    choice.plainSprite = pill(languageSize, cardFill, 3, cardBorder);

    eng::SceneObject& card = node(panel, "Card", {0, 0}, cardSize);
    card.addComponent<eng::Image>().sprite =
        roundedPanel(int(cardSize.x), int(cardSize.y), 40, {0.11f, 0.13f, 0.22f, 1}, 3, cardBorder);
    eng::SceneObject& title = node(card, "Title", {0, 800}, {900, 100});
    caption(title, "LANGUAGE", {900, 100}, 60, textColour, true);

    for (const Language& language : languages) {
        // Two languages a row, even indices on the left. Index 7 gives row 3, right column, at y
        // 650 - 312 = 338; index 24 gives row 12 at y -598, which still clears the page buttons at
        // -735.
        const int row = language.index / 2, column = language.index % 2;
        const Vec2 at{column == 0 ? -columnX : columnX, firstRowY - rowStep * float(row)};
        eng::SceneObject& o = node(card, std::string(language.code), at, languageSize);
        // The buttons are stored in list order while a click passes language.index, so position
        // and index agree only while the list is sorted by index. Every button starts with the
        // plain look.
        choice.languageButtons.push_back(
            &buttonFace(o, choice.plainSprite, control, choice, "Choose", language.index));
        text(o, std::string(language.ownName), languageSize, 40, textColour);
    }
    addPageButtons(card, control);
    eng::SceneObject& close = node(card, "CloseButton", {0, closeY}, pageButtonSize);
    buttonFace(close, pill(pageButtonSize, accent), control, choice, "CloseChooser");
    caption(close, "CLOSE", pageButtonSize, 44, darkText, true);
    // Hidden only after everything under it is built and wired. LanguageChoice sits on its own
    // object, so hiding the panel does not switch it off.
    panel.setActive(false);

    // The opener hangs on the host and not on the panel, or it would be hidden together with the
    // panel it has to open.
    eng::SceneObject& opener = node(host, "LanguageButton", openerAt, openerSize);
    buttonFace(opener, pill(openerSize, cardFill, 3, cardBorder), control, choice, "OpenChooser");
    // The label is 16 narrower than the button, which keeps 8 free on each side for long names.
    // LanguageChoice holds it to show the current choice.
    choice.chosenName = &text(opener, "", openerSize - Vec2{16, 0}, 34, textColour);
}
