/*
 * Shows a language on the labels and the first picture board, and keeps the chosen index in the
 * settings store. Every change of language ends in Lokalizuj, which empties the picture first and
 * then either fills the labels from the built-in row or clears them and starts the routine that
 * brings the language's picture. SnimiJezik stores a new index before applying it, while
 * UpdateJezika reads the stored one again. The two bool methods share only the store with the
 * rest.
 */
#include "localisation/jezici.h"

#include "localisation/jezici_texts.h"
#include "localisation/languages.h"
#include "platform/base/log.h"
#include "platform/files/resources.h"
#include "platform/files/settings_store.h"
#include "platform/render/renderers.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "progress/stored_keys.h"

namespace {

constexpr std::string_view emptyPicture = "prevodi/empty";
constexpr std::string_view firstPicture = "prevodi/1";
constexpr std::string_view secondPicture = "prevodi/2";
constexpr int firstPictureLanguage = 15;
constexpr int secondPictureLanguage = 19;
// A picture language shows the empty picture this long before its own.
constexpr double pictureDelay = 0.1;

// Null when neither a .png nor a .jpg is found, without a log line; a file that is found but
// cannot be loaded is logged.
std::shared_ptr<eng::Texture> loadPicture(std::string_view resource) {
    auto file = eng::Resources::find(resource, {".png", ".jpg"});
    if (!file) return nullptr;
    eng::ImageResult image = eng::loadImageFile(*file);
    if (!image) eng::logWarning("Jezici: " + std::string(resource) + ": " + image.error);
    return image.texture;
}

} // namespace

// The texture is set on the shared material itself, so another renderer using that material would
// change too. A picture that is not found sets a null texture. Without a board, renderer or
// material nothing happens.
void Jezici::showPicture(std::string_view resource) {
    if (pictureBoards.empty() || !pictureBoards.front()) return;
    auto* board = pictureBoards.front()->getComponent<eng::MeshRenderer>();
    if (!board || !board->sharedMaterial) return;
    board->sharedMaterial->mainTexture = loadPicture(resource);
}

void Jezici::DefaultTexture() {
    showPicture(emptyPicture);
}

// Lokalizuj has shown the empty picture before this starts; the language's own is loaded only
// after the wait. For an index other than 15 and 19 the routine ends without touching the board.
eng::Routine Jezici::zamenitexture(int n) {
    co_await eng::seconds(pictureDelay);
    if (n == secondPictureLanguage)
        showPicture(secondPicture);
    else if (n == firstPictureLanguage)
        showPicture(firstPicture);
}

void Jezici::LokalizujTexture(int n) {
    startRoutine(zamenitexture(n), "zamenitexture");
}

// For example, 15 empties the board and the labels and shows "prevodi/1" 0.1 seconds later; 1
// empties the board and writes the row of French.
void Jezici::Lokalizuj(int n) {
    DefaultTexture();
    // An index outside 0..24 ends here: the board is already emptied, but the labels keep their
    // texts.
    if (!languageAt(n)) return;
    if (n == firstPictureLanguage || n == secondPictureLanguage) {
        LokalizujTexture(n);
        for (auto& label : boardLabels)
            if (label) label->text.clear();
        return;
    }
    // The row is not null here: jeziciRow gives null only for 15, 19 and indices outside 0..24,
    // and those have returned above. Keep both checks before this line.
    const JeziciRow& row = *jeziciRow(n);
    // The shorter of the two lists ends the loop, so labels beyond the twelfth keep their text.
    for (size_t slot = 0; slot < boardLabels.size() && slot < row.size(); ++slot)
        if (boardLabels[slot]) boardLabels[slot]->text = row[slot];
}

// Only reads the choice, 0 (English) when none is stored. The labels stay as they are until one of
// the methods applies it.
void Jezici::onCreate() {
    const StoredValue stored(keys::Wjezik);
    language = languageToApply = stored.exists() ? stored.getInt() : 0;
}

void Jezici::LokalizujCom() {
    Lokalizuj(languageToApply);
}

void Jezici::UpdateJezika() {
    const StoredValue stored(keys::Wjezik);
    language = stored.exists() ? stored.getInt() : 0;
    languageToApply = language;
    LokalizujCom();
}

// The index is stored as given, so callers pass one in 0..24; LanguageChoice::Choose checks it
// first.
void Jezici::SnimiJezik(int chosen) {
    StoredValue(keys::Wjezik).setInt(chosen);
    // The player's choice is kept even if the game ends before the next save.
    eng::settings().flush();
    language = chosen;
    languageToApply = language;
    LokalizujCom();
}

void Jezici::SnimiBool(const std::string& stmp, bool btmp) {
    StoredValue(keys::snimiBool, stmp).setInt(btmp ? 1 : 0);
}

// Only a stored 1 reads as true, the value SnimiBool writes for it.
bool Jezici::UcitajBool(const std::string& stmp) {
    return StoredValue(keys::snimiBool, stmp).getInt() == 1;
}

const eng::Operations& Jezici::operations() const {
    static const eng::Operations ops{
        eng::op("Lokalizuj", &Jezici::Lokalizuj),
        eng::op("UpdateJezika", &Jezici::UpdateJezika),
        eng::op("SnimiJezik", &Jezici::SnimiJezik),
        eng::op("LokalizujTexture", &Jezici::LokalizujTexture),
        eng::op("LokalizujCom", &Jezici::LokalizujCom),
    };
    return ops;
}
