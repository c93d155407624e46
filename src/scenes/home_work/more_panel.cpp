// The maker's other pages, opened from the settings' "More games" button: the developer page,
// the second page on the social network, and the store pages of the twelve other apps.
//
//   morePanel                     full-screen backdrop, hidden until opened
//     Card
//       Title                     "More from us"
//       DeveloperPageButton       MoreGames
//       SecondPageButton          FaceBook
//       OtherApp0 .. OtherApp11   OpenOtherApp(n)
//       CloseButton
#include <stdexcept>
#include <string>

#include "flow/main_menu_control.h"
#include "localisation/language_follower.h"
#include "localisation/text_manager.h"
#include "progress/stored_keys.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

using eng::Vec2;

constexpr Vec2 cardSize = settingsCardSize;
constexpr float titleY = 620;
constexpr Vec2 pageSize{700, 120};
constexpr float firstPageY = 430, pageStep = 150;
constexpr int columns = 3;
constexpr Vec2 appSize{240, 120};
constexpr float appGapX = 20, appGapY = 26;
constexpr float firstAppY = 60;

// "Game 3": the numbered name of another app, looked up again when the language changes.
class NumberedLabel : public LanguageFollower {
  public:
    std::string key;
    int number = 0;
    void onEnable() override {
        if (auto* t = getComponent<eng::Text>())
            t->text = TextManager::GetText(key) + " " + std::to_string(number);
    }
    std::string_view typeName() const override { return "NumberedLabel"; }
};

void addApps(eng::SceneObject& card, MainMenuControl& control) {
    const auto face =
        kit::panelSprite(appSize, int(appSize.y / 2), kit::cardFill, 3, kit::cardBorder);
    for (int app = 0; app < keys::otherApps; ++app) {
        const int row = app / columns, column = app % columns;
        const Vec2 at{(float(column) - 1) * (appSize.x + appGapX),
                      firstAppY - float(row) * (appSize.y + appGapY)};
        eng::SceneObject& o = kit::node(card, "OtherApp" + std::to_string(app), at, appSize);
        kit::image(o, face, true);
        kit::button(o, control,
                    kit::call(control, &MainMenuControl::links, &OutsideLinks::OpenOtherApp, app));
        eng::SceneObject& caption =
            kit::node(o, "Label", {0, 0}, {appSize.x - appSize.y * 0.6f, appSize.y - 16});
        kit::text(caption, "", 40, kit::textColour);
        auto& numbered = caption.addComponent<NumberedLabel>();
        numbered.key = "GAME";
        numbered.number = app + 1;
    }
}

} // namespace

void buildMorePanel(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(menuCanvas, "morePanel", cardSize);
    eng::SceneObject& card = *panel.card;
    kit::label(card, "Title", "MORE FROM US", {0, titleY}, {700, 100}, 64, kit::textColour, true);
    const struct {
        const char* name;
        const char* key;
        void (OutsideLinks::*open)();
    } pages[] = {{"DeveloperPageButton", "DEVELOPER PAGE", &OutsideLinks::MoreGames},
                 {"SecondPageButton", "SECOND PAGE", &OutsideLinks::FaceBook}};
    const kit::ButtonLook look{pageSize, kit::cardFill, kit::textColour, 44, false, true};
    float y = firstPageY;
    for (const auto& p : pages) {
        kit::labelledButton(card, p.name, p.key, {0, y}, look, control,
                            kit::call(control, &MainMenuControl::links, p.open));
        y -= pageStep;
    }
    addApps(card, control);
    kit::closeButton(card, control, kit::call(control, &MainMenuControl::BackButton));

    // The settings' "More games" opens it, over the settings menu; the back key closes it first.
    eng::SceneObject* more = control.settings.settingsMain
                                 ? control.settings.settingsMain->find("MoreGamesButton")
                                 : nullptr;
    auto* button = more ? more->getComponent<eng::Button>() : nullptr;
    if (!button) throw std::logic_error("more panel: the settings have no MoreGamesButton");
    button->onClick = {
        kit::call(control, &MainMenuControl::settings, &SettingsMenu::PlayClickAudio),
        kit::showsPanel(control, *panel.root)};
}
