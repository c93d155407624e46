/*
 * Holds the loaded text catalogue in one shared manager and looks texts up in it by key.
 * LoadLanguage reads a file into the table, then sets the interface language, then has the labels
 * look their texts up again; SetLanguage adds the fallback to English. Loading creates the manager
 * when there is none, while lookups do without one and give back the key.
 */
#include "localisation/text_manager.h"

#include <vector>

#include "localisation/language_follower.h"
#include "localisation/languages.h"
#include "platform/files/resources.h"
#include "platform/scene/engine.h"
#include "platform/ui/interface_language.h"

eng::Handle<TextManager> TextManager::current;

namespace {
constexpr std::string_view languageFolder = "Languages/";
constexpr std::string_view english = "local_en";
constexpr std::string_view loaderObjectName = "_LNG";
} // namespace

// Creates the manager on an object of its own in the active scene when none is there, so callers
// need not place one.
TextManager* TextManager::Instance() {
    if (!current) {
        eng::SceneObject& holder =
            eng::engine().activeScene().create(std::string(loaderObjectName));
        current = &holder.addComponent<TextManager>();
    }
    return current.get();
}

TextManager* TextManager::GetInstance() {
    return Instance();
}

// No filename drops the table and returns false. A file that cannot be loaded also returns false,
// but leaves the former table, interface language and labels as they were.
bool TextManager::LoadLanguage(std::optional<std::string> filename) {
    TextManager& manager = *Instance();
    manager.tmpJez = "Load-" + filename.value_or("");
    std::optional<TextTable>& textTable = manager.textTable;
    if (!filename) {
        textTable.reset();
        return false;
    }
    const std::string path = std::string(languageFolder) + *filename;
    std::optional<std::string> text = eng::Resources::loadText(path);
    if (!text) return false;
    // The table has to be empty before reading: readCatalogue takes a key that is already there
    // for a duplicate and throws.
    if (textTable)
        textTable->clear();
    else
        textTable.emplace();
    readCatalogue(*text, *textTable, path);
    // The layout and the glyph forms follow the language the labels are about to show.
    const std::optional<Language> language = languageWithCode(*filename);
    // A file whose name is no known language code counts as English, read from left to right.
    eng::setInterfaceLanguage(
        {std::string(language ? language->locale : "en"), language && language->rightToLeft});
    RefreshLabels();
    return true;
}

void TextManager::SetLanguage(std::string lang) {
    tmpJez = "set-" + lang;
    if (!LoadLanguage(lang)) LoadLanguage(std::string(english));
}

// The pointer leads into the manager's own table: the next load changes what it shows, and
// LoadLanguage without a filename ends its life.
const TextTable* TextManager::loadedTable() {
    return current && current->textTable ? &*current->textTable : nullptr;
}

// A key without an entry, or with an empty text, is shown itself: "NO VIDEO" stays "NO VIDEO"
// until it has a translation.
std::string TextManager::GetText(std::string_view key) {
    if (!current || !current->textTable) return std::string(key);
    const TextTable& table = *current->textTable;
    auto it = table.find(std::string(key));
    if (it == table.end() || it->second.empty()) return std::string(key);
    return it->second;
}

// Switching each label's parent off and on makes every label below it look
// its text up again.
void TextManager::RefreshLabels() {
    // The parents are collected before any is switched, because switching runs the labels' own
    // code. They are held as handles so that one gone by its turn is skipped.
    std::vector<eng::Handle<eng::SceneObject>> parents;
    for (LanguageFollower* label : eng::engine().findObjectsOfType<LanguageFollower>()) {
        eng::SceneObject& object = label->gameObject();
        // A label at the top of the scene has no parent and is switched itself.
        parents.emplace_back(object.parent() ? object.parent() : &object);
    }
    for (auto& parent : parents) {
        if (!parent) continue;
        parent->setActive(false);
        parent->setActive(true);
    }
}

// The first manager stays, together with its loaded table; a later one removes its whole object,
// not just this component.
void TextManager::onCreate() {
    if (current && current.get() != this) {
        eng::destroy(gameObject());
        return;
    }
    current = this;
    eng::markPersistent(gameObject());
}

const eng::Operations& TextManager::operations() const {
    static const eng::Operations ops{
        eng::op("SetLanguage", &TextManager::SetLanguage),
    };
    return ops;
}
