/*
 * Turns a language index into stored settings, a loaded text catalogue and an up-to-date chooser.
 * Choose does all of it, in that order; onStart goes through it only when no index is stored, and
 * otherwise just loads the catalogue and refreshes the chooser. showChosen takes the index from
 * the store and not from its caller, so it has to run after the index is stored.
 */
#include "localisation/language_choice.h"

#include "localisation/jezici.h"
#include "localisation/languages.h"
#include "localisation/text_manager.h"
#include "platform/base/log.h"
#include "platform/files/settings_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "progress/stored_keys.h"

// The result can index `languages` directly: a missing index and one outside 0..24, such as 30,
// both give 0, English.
int LanguageChoice::chosenIndex() {
    const StoredValue stored(keys::Wjezik);
    return stored.exists() && languageAt(stored.getInt()) ? stored.getInt() : 0;
}

// The first start stores its choice through Choose, so later starts take the second path and no
// longer ask for the system's language.
void LanguageChoice::onStart() {
    if (!StoredValue(keys::Wjezik).exists()) {
        const std::optional<Language> system = systemLanguage();
        Choose(system ? system->index : 0);
        return;
    }
    // The catalogue is not stored: it is loaded again for the stored choice.
    if (auto language = languageAt(StoredValue(keys::Wjezik).getInt()))
        TextManager::GetInstance()->SetLanguage(std::string(language->code));
    showChosen();
}

void LanguageChoice::Choose(int index) {
    const std::optional<Language> language = languageAt(index);
    if (!language) {
        eng::logWarning("LanguageChoice: no language " + std::to_string(index));
        return;
    }
    // Written before the index, because the flush that follows the index, in SnimiJezik or below,
    // has to cover both keys.
    StoredValue(keys::jezik).setString(std::string(language->code));
    // SnimiJezik stores the index and flushes, so the whole choice is kept together.
    const auto boards = eng::engine().findObjectsOfType<Jezici>();
    for (Jezici* board : boards)
        board->SnimiJezik(index);
    // With no Jezici in the scene nothing has stored the index yet, so it is stored and flushed
    // here.
    if (boards.empty()) {
        StoredValue(keys::Wjezik).setInt(index);
        eng::settings().flush();
    }
    TextManager::GetInstance()->SetLanguage(std::string(language->code));
    showChosen();
}

// A button's place in the list is its language index: with 2 stored, the third button gets
// chosenSprite and the others plainSprite. Empty handles are skipped but still count as a place.
void LanguageChoice::showChosen() {
    const int chosen = chosenIndex();
    for (size_t i = 0; i < languageButtons.size(); ++i)
        if (languageButtons[i])
            languageButtons[i]->sprite = static_cast<int>(i) == chosen ? chosenSprite : plainSprite;
    if (chosenName) {
        const Language& shown = languages[static_cast<size_t>(chosen)];
        chosenName->text = std::string(shown.ownName);
        // The name is written in the chosen language, so the text takes that language's glyph
        // forms.
        chosenName->language = std::string(shown.locale);
    }
}

// The buttons are refreshed at each opening, since Jezici::SnimiJezik can store another index
// without telling this object.
void LanguageChoice::OpenChooser() {
    if (panel) panel->setActive(true);
    showChosen();
}

void LanguageChoice::CloseChooser() {
    if (panel) panel->setActive(false);
}

const eng::Operations& LanguageChoice::operations() const {
    static const eng::Operations ops{
        eng::op("Choose", &LanguageChoice::Choose),
        eng::op("OpenChooser", &LanguageChoice::OpenChooser),
        eng::op("CloseChooser", &LanguageChoice::CloseChooser),
    };
    return ops;
}
