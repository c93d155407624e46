// The settings menu, over the gallery or the play screen: music and sound switches, help, the
// information tab's button, and the outside links. Its help page takes the card's place.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/menu_art.h"

namespace {

using eng::Vec2;

// Builds a card with two pages that each fill it: the main page of switches, rows and links, and a
// help page that starts hidden. Every press goes to an operation of the controller, and the
// controller gets handles to the pages, the switch images and their on and off sprites, so it can
// change what is shown later. The rows have fixed heights on the card and do not move up when one
// of them is hidden. settingsRow gives the plain row, which the local row function turns into a
// button.
constexpr Vec2 cardSize = settingsCardSize;
constexpr float titleY = 670;
// Seven rows a card: 120 high, 135 apart.
constexpr Vec2 rowSize{760, 120};
constexpr Vec2 switchSize{150, 80};
constexpr Vec2 linkSize{370, 110};
// Two links of 370 centred at -195 and 195 reach from -380 to 380, the width of a 760 row, with a
// gap of 20 between them.
constexpr float linkX = 195;

// A row that runs the controller's operation when pressed.
eng::SceneObject& row(eng::SceneObject& page, const char* name, const char* key, float y,
                      MainMenuControl& control, kit::Action action) {
    eng::SceneObject& o = settingsRow(page, name, key, y);
    kit::button(o, control, std::move(action));
    // The row is returned so the caller can put a switch or a glyph on it.
    return o;
}

void addSwitches(eng::SceneObject& page, MainMenuControl& control) {
    // One pair of sprites serves all three switches, drawn at the size of the switch so it is not
    // stretched.
    const auto on = switchSprite(int(switchSize.x), int(switchSize.y), true, kit::accent,
                                 kit::cardBorder, kit::textColour);
    const auto off = switchSprite(int(switchSize.x), int(switchSize.y), false, kit::accent,
                                  kit::cardBorder, kit::textColour);
    control.settings.soundOnSprite = control.settings.effectsOnSprite = on;
    control.settings.soundOffSprite = control.settings.effectsOffSprite = off;
    control.settings.fullscreenOnSprite = on;
    control.settings.fullscreenOffSprite = off;
    // Each entry names the operation to run and the SettingsMenu field that receives the switch's
    // image, both as pointers to members. A new switch needs its own field and sprites in
    // SettingsMenu as well as a line here.
    const struct {
        const char* name;
        const char* key;
        float y;
        void (SettingsMenu::*toggle)();
        eng::Handle<eng::Image> SettingsMenu::*image;
    } switches[] = {
        {"SoundSwitch", "MUSIC", 535, &SettingsMenu::ToggleAudio, &SettingsMenu::soundImage},
        {"EffectsSwitch", "SOUNDS", 400, &SettingsMenu::ToggleEffects, &SettingsMenu::effectsImage},
        {"FullscreenSwitch", "FULLSCREEN", 265, &SettingsMenu::ToggleFullscreen,
         &SettingsMenu::fullscreenImage}};
    for (const auto& s : switches) {
        eng::SceneObject& o = row(page, s.name, s.key, s.y, control,
                                  kit::call(control, &MainMenuControl::settings, s.toggle));
        // The switch's centre is 380 - 75 - 30 = 275, which puts its right edge at 350, 30 inside
        // the row's edge.
        eng::SceneObject& knob =
            kit::node(o, "Switch", {rowSize.x / 2 - switchSize.x / 2 - 30, 0}, switchSize);
        // Every switch is built with the off sprite, whatever the real setting is; the controller
        // changes it through the handle stored below.
        eng::Image& image = kit::image(knob, off, false);
        image.mirrorsWithCanvas = true;
        control.settings.*s.image = &image;
    }
    // Comes after the loop, when the fullscreen image and both of its sprites are already in the
    // controller's hands.
    control.settings.followFullscreen();
}

// The statistics' row, under the information tab's, with three bars for its glyph.
void addStatisticsRow(eng::SceneObject& page, MainMenuControl& control) {
    eng::SceneObject& o =
        row(page, "StatisticsButton", "STATISTICS", -275, control,
            kit::call(control, &MainMenuControl::statistics, &StatisticsPanel::ShowStatistics));
    eng::SceneObject& glyph = kit::node(o, "Glyph", {rowSize.x / 2 - 80, 0}, {60, 60});
    const float heights[] = {26, 50, 38};
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject& bar = glyph.addChild("Bar" + std::to_string(i));
        eng::RectTransform& r = kit::rectOf(bar);
        // Anchored by the bottom middle, the bars stand on one line however tall they are. Their
        // centres fall at -20, 0 and 20, so bars 14 wide leave gaps of 6.
        r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0};
        r.anchoredPosition = {float(i - 1) * 20, 5};
        r.sizeDelta = {14, heights[i]};
        kit::image(bar, nullptr, false).color = kit::accent;
    }
}

// The language chooser adds its row between the switches and help (settingsLanguageRowY).
void addPages(eng::SceneObject& card, MainMenuControl& control) {
    eng::SceneObject& main = kit::fill(card, "settingsMain");
    control.settings.settingsMain = &main;
    kit::label(main, "Title", "SETTINGS", {0, titleY}, {700, 100}, 64, kit::textColour, true);
    addSwitches(main, control);
    eng::SceneObject& help =
        row(main, "HelpButton", "HELP", -5, control,
            kit::call(control, &MainMenuControl::settings, &SettingsMenu::ShowHelp));
    kit::text(kit::node(help, "Glyph", {rowSize.x / 2 - 80, 0}, {80, 80}), "?", 50, kit::accent,
              true);

    // The holder carries the place on the card and the button sits at 0 inside it, so its row
    // lands at -140, 135 below HELP. The controller gets a handle to each of the two.
    eng::SceneObject& info = kit::node(main, "InfoSttings", {0, -140}, rowSize);
    control.settings.InfoSttings = &info;
    eng::SceneObject& infoButton =
        row(info, "InfoBtn", "ABOUT", 0, control,
            kit::call(control, &MainMenuControl::settings, &SettingsMenu::OpenInfo));
    kit::text(kit::node(infoButton, "Glyph", {rowSize.x / 2 - 80, 0}, {80, 80}), "i", 50,
              kit::accent, true);
    control.settings.InfoBtn = &infoButton;
    addStatisticsRow(main, control);

    kit::image(kit::node(main, "Rule", {0, -360}, {760, 4}), nullptr, false).color =
        kit::cardBorder;
    const struct {
        const char* name;
        const char* key;
        Vec2 at;
        kit::Action action;
    } links[] = {
        {"RateButton",
         "RATE US",
         {-linkX, -440},
         kit::call(control, &MainMenuControl::prompts, &Prompts::RateApp)},
        {"ShareButton",
         "SHARE",
         {linkX, -440},
         kit::call(control, &MainMenuControl::prompts, &Prompts::ShareApp)},
        {"MoreGamesButton",
         "MORE GAMES",
         {-linkX, -560},
         kit::call(control, &MainMenuControl::links, &OutsideLinks::MoreGames)},
        {"FollowButton",
         "FOLLOW US",
         {linkX, -560},
         kit::call(control, &MainMenuControl::links, &OutsideLinks::OpenFacebook)},
        {"PrivacyButton",
         "PRIVACY POLICY",
         {0, -680},
         kit::call(control, &MainMenuControl::links, &OutsideLinks::OpenPrivacyPolicy)},
    };
    const kit::ButtonLook linkLook{linkSize, kit::cardFill, kit::textColour, 38, false, true};
    // The privacy policy has its row to itself, and the longest name.
    const kit::ButtonLook wideLook{
        {rowSize.x, linkSize.y}, kit::cardFill, kit::textColour, 38, false, true};
    // A link at x 0 stands alone in its row and takes the wide look; any other x means half a row.
    // The shared group name ties the captions' sizes together across both looks.
    for (const auto& l : links)
        kit::shrinkTogether(kit::labelledButton(main, l.name, l.key, l.at,
                                                l.at.x == 0 ? wideLook : linkLook, control,
                                                l.action),
                            "SettingsLinks");

    eng::SceneObject& page = kit::fill(card, "helpSettings");
    control.settings.helpSettings = &page;
    kit::label(page, "Title", "HELP", {0, titleY}, {700, 100}, 64, kit::textColour, true);
    const char* paragraphs[] = {"HELP PICK", "HELP DRAG", "HELP TURN", "HELP BACK"};
    // The paragraphs' centres run 390, 160, -70, -300. Each box is 210 high, so 20 stays free
    // between them, and the last ends at -405, above the BACK button. A fifth paragraph would run
    // into that button.
    float y = 390;
    for (const char* key : paragraphs) {
        eng::Text& t = kit::label(page, key, key, {0, y}, {740, 210}, 40, kit::textColour);
        t.wrap = true;
        t.alignment = eng::TextAnchor::MiddleLeft;
        t.fitGroup = "Help";
        y -= 230;
    }
    kit::labelledButton(page, "CloseHelpButton", "BACK", {0, -530}, kit::primaryLook, control,
                        kit::call(control, &MainMenuControl::settings, &SettingsMenu::CloseHelp));
    // Both pages fill the same card, so help must start hidden or it would lie over the settings.
    page.setActive(false);
}

} // namespace

// Draws a row without any action and stays outside the unnamed namespace, so other panels can add
// rows in the same style. The caption's box is 580 wide and centred at -60, which starts it at
// -350, 30 inside the row's left edge. All captions share one fit group, so a long translation
// affects the size of the others too.
eng::SceneObject& settingsRow(eng::SceneObject& page, const char* name, const char* key, float y) {
    eng::SceneObject& o = kit::node(page, name, {0, y}, rowSize);
    kit::image(o, kit::panelSprite(rowSize, 30, kit::cardFill, 3, kit::cardBorder), true);
    eng::Text& caption =
        kit::label(o, "Label", key, {-60, 0}, {rowSize.x - 180, rowSize.y}, 46, kit::textColour);
    caption.alignment = eng::TextAnchor::MiddleLeft;
    caption.fitGroup = "SettingsRows";
    return o;
}

void buildSettingsMenu(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(menuCanvas, "settingsMenu", cardSize);
    control.settings.settingsMenu = panel.root;
    addPages(*panel.card, control);
    // The close button belongs to the card and not to a page, so it stays on show when help
    // replaces the main page. It is added after the pages, which fill the card, so that it lies
    // over them.
    kit::closeButton(
        *panel.card, control,
        kit::call(control, &MainMenuControl::settings, &SettingsMenu::CloseSettingsMenu));
}
