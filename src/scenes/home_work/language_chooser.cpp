// The language chooser: the 25 languages by their own names, the chosen one
// marked, and the two text pages; the button that opens it sits on the
// gallery's bottom bar and shows the chosen language's name.
//
//   languagePanel                 full-screen backdrop, hidden until opened
//     Card
//       Title                     "LANGUAGE"
//       local_en .. local_ms      one button a language, in index order
//       GamePage, GalleryPage     open the text pages
//       CloseButton
//   downMenu/LanguageButton       opens the panel
#include <stdexcept>
#include <string>

#include "flow/main_menu_control.h"
#include "localisation/language_choice.h"
#include "localisation/languages.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/page_return.h"
#include "scenes/shared/scene_opener.h"

namespace {

using eng::Vec2;

// The pages' row stands apart from the languages, and the close button clear of both and of the
// card's edge.
constexpr Vec2 cardSize{1000, 1800};
constexpr Vec2 languageSize{450, 88};
constexpr float columnX = 235;
constexpr float titleY = 780;
constexpr float firstRowY = 634;
constexpr float rowStep = 98;
constexpr float pagesY = -660;
constexpr Vec2 closeSize{450, 96};
constexpr float closeY = -792;
constexpr Vec2 openerSize{downMenuLanguageWidth, 104};
constexpr float openerX = downMenuLanguageX;

void addLanguages(eng::SceneObject& card, MainMenuControl& control, LanguageChoice& choice) {
    for (const Language& language : languages) {
        const int row = language.index / 2, column = language.index % 2;
        const Vec2 at{column == 0 ? -columnX : columnX, firstRowY - rowStep * float(row)};
        eng::SceneObject& o = kit::node(card, std::string(language.code), at, languageSize);
        choice.languageButtons.push_back(&kit::image(o, choice.plainSprite, true));
        kit::button(o, control, kit::on(choice, &LanguageChoice::Choose, language.index));
        // Each name in its own language's letters, whatever the interface speaks.
        kit::text(kit::node(o, "Label", {0, 0}, languageSize - Vec2{24, 8}),
                  std::string(language.ownName), 40, kit::textColour)
            .language = std::string(language.locale);
    }
}

void addPages(eng::SceneObject& card, MainMenuControl& control) {
    const struct {
        const char* scene;
        const char* key;
        float x;
    } pages[] = {{"GamePage", "GAME PAGE", -columnX}, {"GalleryPage", "GALLERY PAGE", columnX}};
    const auto face = kit::panelSprite(languageSize, 30, kit::cardFill, 3, kit::cardBorder);
    for (const auto& p : pages) {
        eng::SceneObject& o = kit::node(card, p.scene, {p.x, pagesY}, languageSize);
        kit::image(o, face, true);
        auto& opener = o.addComponent<SceneOpener>();
        opener.sceneName = p.scene;
        kit::button(o, control, kit::on(opener, &SceneOpener::Open));
        kit::label(o, "Label", p.key, {0, 0}, languageSize, 38, kit::textColour);
    }
}

} // namespace

void buildLanguageChooser(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    // On the canvas, which is active from the start, so the stored choice is applied then.
    auto& choice = menuCanvas.addComponent<LanguageChoice>();
    choice.chosenSprite = kit::panelSprite(languageSize, 30, kit::chosenFill, 5, kit::accent);
    choice.plainSprite = kit::panelSprite(languageSize, 30, kit::cardFill, 3, kit::cardBorder);

    kit::Modal modal = kit::modalPanel(menuCanvas, "languagePanel", cardSize);
    choice.panel = modal.root;
    kit::label(*modal.card, "Title", "LANGUAGE", {0, titleY}, {900, 100}, 60, kit::textColour,
               true);
    addLanguages(*modal.card, control, choice);
    addPages(*modal.card, control);
    eng::SceneObject& close = kit::node(*modal.card, "CloseButton", {0, closeY}, closeSize);
    kit::image(close, kit::panelSprite(closeSize, 30, kit::accent), true);
    kit::button(close, control, kit::on(choice, &LanguageChoice::CloseChooser));
    kit::label(close, "Label", "CLOSE", {0, 0}, closeSize, 44, kit::darkText, true);

    if (!control.screens.downMenu)
        throw std::logic_error("language chooser: no downMenu to open it from");
    eng::SceneObject& opener =
        kit::node(*control.screens.downMenu, "LanguageButton", {openerX, 0}, openerSize);
    kit::image(opener, kit::panelSprite(openerSize, 30, kit::cardFill, 3, kit::cardBorder), true);
    // The chooser opens over the gallery's panels, and the back key closes it before them.
    kit::button(opener, control, kit::on(choice, &LanguageChoice::OpenChooser))
        .onClick.push_back(kit::opensPanel(control, *modal.root));
    // Back from a text page, the chooser is open again.
    opener.addComponent<kit::ChooserAfterPage>();
    choice.chosenName = &kit::text(kit::node(opener, "Label", {0, 0}, openerSize - Vec2{16, 0}), "",
                                   40, kit::textColour);
    choice.chosenName->fitGroup = downMenuCaptions;

    // The settings menu opens it too, from its row between the sound switches and help.
    if (control.settings.settingsMain) {
        eng::SceneObject& row = settingsRow(*control.settings.settingsMain, "LanguageButton",
                                            "LANGUAGE", settingsLanguageRowY);
        kit::button(row, control, kit::on(choice, &LanguageChoice::OpenChooser))
            .onClick.push_back(kit::opensPanel(control, *modal.root));
    }
}
