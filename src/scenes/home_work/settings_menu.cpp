// The settings menu, over the gallery or the play screen: music and sound switches, help, the
// information tab's button, and the outside links. Its help page takes the card's place.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/widgets.h"
#include "scenes/menu_art.h"

namespace {

using eng::Vec2;

// The card reaches 780 up and down from its centre, so every y below is measured from the middle:
// the title at 670 has its top edge 60 under the card's rim.
constexpr Vec2 cardSize{900, 1560};
constexpr float titleY = 670;
constexpr Vec2 rowSize{760, 130};
constexpr Vec2 switchSize{150, 80};
constexpr Vec2 linkSize{370, 110};
// Two 370-wide links centred at -195 and 195 leave 20 between them and end at -380 and 380, flush
// with the 760-wide rows.
constexpr float linkX = 195;
constexpr kit::ButtonLook rowLook{rowSize, kit::cardFill, kit::textColour, 46, false, true};

// A row that runs the controller's operation when pressed.
eng::SceneObject& row(eng::SceneObject& page, const char* name, const char* key, float y,
                      MainMenuControl& control, const char* operation) {
    // settingsRow supplies the look and an image that takes presses; the button on the same object
    // makes the row act.
    eng::SceneObject& o = settingsRow(page, name, key, y);
    kit::button(o, control, operation);
    return o;
}

void addSwitches(eng::SceneObject& page, MainMenuControl& control) {
    const auto on = switchSprite(int(switchSize.x), int(switchSize.y), true, kit::accent,
                                 kit::cardBorder, kit::textColour);
    const auto off = switchSprite(int(switchSize.x), int(switchSize.y), false, kit::accent,
                                  kit::cardBorder, kit::textColour);
    // One on and one off sprite are painted and shared by both switches, so the two cannot differ
    // in look.
    control.soundOnSprite = control.effectsOnSprite = on;
    control.soundOffSprite = control.effectsOffSprite = off;
    const struct {
        const char* name;
        const char* key;
        float y;
        const char* operation;
        // A pointer to member, so the table itself says which controller field receives each row's
        // switch image.
        eng::Handle<eng::Image> MainMenuControl::*image;
    } switches[] = {
        {"SoundSwitch", "MUSIC", 500, "ToggleAudio", &MainMenuControl::soundImage},
        {"EffectsSwitch", "SOUNDS", 350, "ToggleEffects", &MainMenuControl::effectsImage}};
    for (const auto& s : switches) {
        eng::SceneObject& o = row(page, s.name, s.key, s.y, control, s.operation);
        // The centre is at 380 - 75 - 30 = 275, which ends the switch at 350, 30 short of the
        // row's right edge.
        eng::SceneObject& knob =
            kit::node(o, "Switch", {rowSize.x / 2 - switchSize.x / 2 - 30, 0}, switchSize);
        // Both switches start with the off picture whatever the setting is; the on picture shows
        // once the sprite is replaced through this handle. The image takes no hits, which leaves
        // the press to the row.
        control.*s.image = &kit::image(knob, off, false);
    }
}

// The language chooser adds its row between the switches and help (settingsLanguageRowY).
void addPages(eng::SceneObject& card, MainMenuControl& control) {
    // The main page and the help page are siblings stretched over the same card, so only one
    // should be active at a time.
    eng::SceneObject& main = kit::fill(card, "settingsMain");
    control.settingsMain = &main;
    kit::label(main, "Title", "SETTINGS", {0, titleY}, {700, 100}, 64, kit::textColour, true);
    addSwitches(main, control);
    eng::SceneObject& help = row(main, "HelpButton", "HELP", 50, control, "ShowHelp");
    kit::text(kit::node(help, "Glyph", {rowSize.x / 2 - 80, 0}, {80, 80}), "?", 50, kit::accent,
              true);

    // The holder sets the place, 150 under help, and the row sits at 0 inside it. The controller
    // keeps both objects, so hiding the holder takes the row with it.
    eng::SceneObject& info = kit::node(main, "InfoSttings", {0, -100}, rowSize);
    control.InfoSttings = &info;
    eng::SceneObject& infoButton = row(info, "InfoBtn", "ABOUT", 0, control, "OpenInfo");
    kit::text(kit::node(infoButton, "Glyph", {rowSize.x / 2 - 80, 0}, {80, 80}), "i", 50,
              kit::accent, true);
    control.InfoBtn = &infoButton;

    kit::image(kit::node(main, "Rule", {0, -220}, {760, 4}), nullptr, false).color =
        kit::cardBorder;
    const struct {
        const char* name;
        const char* key;
        Vec2 at;
        const char* operation;
    } links[] = {
        {"RateButton", "RATE US", {-linkX, -320}, "RateApp"},
        {"ShareButton", "SHARE", {linkX, -320}, "ShareApp"},
        {"MoreGamesButton", "MORE GAMES", {-linkX, -450}, "MoreGames"},
        {"FollowButton", "FOLLOW US", {linkX, -450}, "OpenFacebook"},
        {"PrivacyButton", "PRIVACY POLICY", {0, -580}, "OpenPrivacyPolicy"},
    };
    const kit::ButtonLook linkLook{linkSize, kit::cardFill, kit::textColour, 38, false, true};
    for (const auto& l : links)
        kit::labelledButton(main, l.name, l.key, l.at, linkLook, control, l.operation);

    eng::SceneObject& page = kit::fill(card, "helpSettings");
    control.helpSettings = &page;
    kit::label(page, "Title", "HELP", {0, titleY}, {700, 100}, 64, kit::textColour, true);
    const char* paragraphs[] = {"HELP PICK", "HELP DRAG", "HELP TURN", "HELP BACK"};
    // Centres run 390, 160, -70, -300. Each box is 210 high, so 20 stays free between them, and
    // the last ends at -405, above the BACK button's top at -465. A fifth paragraph would run into
    // that button.
    float y = 390;
    for (const char* key : paragraphs) {
        eng::Text& t = kit::label(page, key, key, {0, y}, {740, 210}, 40, kit::textColour);
        t.alignment = eng::TextAnchor::MiddleLeft;
        y -= 230;
    }
    kit::labelledButton(page, "CloseHelpButton", "BACK", {0, -530}, kit::primaryLook, control,
                        "CloseHelp");
    // Hidden from the start, so the menu first opens on the main page.
    page.setActive(false);
}

} // namespace

eng::SceneObject& settingsRow(eng::SceneObject& page, const char* name, const char* key, float y) {
    eng::SceneObject& o = kit::node(page, name, {0, y}, rowSize);
    kit::image(o, kit::panelSprite(rowSize, 30, kit::cardFill, 3, kit::cardBorder), true);
    // The caption box is 580 wide and centred at -60, so left-aligned text starts at -350, 30
    // inside the row's edge.
    eng::Text& caption =
        kit::label(o, "Label", key, {-60, 0}, {rowSize.x - 180, rowSize.y}, 46, kit::textColour);
    caption.alignment = eng::TextAnchor::MiddleLeft;
    return o;
}

void buildSettingsMenu(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(menuCanvas, "settingsMenu", cardSize);
    control.settingsMenu = panel.root;
    addPages(*panel.card, control);
    // A child of the card and not of a page, so it stays in place whichever page is showing.
    kit::closeButton(*panel.card, control, "CloseSettingsMenu");
}
