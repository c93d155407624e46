/*
 * Fills a scene's 3D labels with texts taken by position from an XML language file. Lokalizuj, run
 * from onStart, loads and parses the file, looks up the table of the active scene, sets the label
 * sizes it asks for, and has fillSlots write the texts. Arabic is reversed last, over all the
 * labels. A missing object, label or language file throws, while a text missing from the file only
 * leaves its label unchanged and is counted for one warning.
 */
#include "localisation/lokalizacija.h"

#include <algorithm>
#include <stdexcept>

#include "localisation/languages.h"
#include "localisation/page_tables.h"
#include "localisation/text_forms.h"
#include "platform/base/log.h"
#include "platform/files/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "progress/stored_keys.h"

namespace {

constexpr std::string_view folder = "Lokalizacija/";
constexpr std::string_view english = "local_en";
constexpr std::string_view arabic = "local_ar";

// Throws instead of giving null, so that an object the page table names but the scene lacks is
// reported by its name.
eng::SceneObject& named(std::string_view name) {
    eng::SceneObject* o = eng::find(name);
    if (!o) throw std::runtime_error("Lokalizacija: no object \"" + std::string(name) + "\"");
    return *o;
}

eng::TextMesh& labelOn(std::string_view name) {
    auto* label = named(name).getComponent<eng::TextMesh>();
    if (!label)
        throw std::runtime_error("Lokalizacija: no 3D text on \"" + std::string(name) + "\"");
    return *label;
}

// A text written as new\ngame becomes NEW and GAME on two lines as Upper, and NEW GAME as OneLine.
std::string formed(std::string_view text, TextForm form, std::string_view caseRule) {
    switch (form) {
    case TextForm::Plain:
        return withLineBreaks(text);
    case TextForm::Upper:
        // Line breaks are replaced before the upper casing: afterwards the n would be an N, and
        // withLineBreaks would no longer find the mark.
        return upperCase(withLineBreaks(text), caseRule);
    case TextForm::OneLine:
        return upperCase(withLineBreaks(text, " "), caseRule);
    }
    return std::string(text);
}

} // namespace

// When English stands in for a missing file, `code` keeps the stored value, and the size and case
// rules still go by it.
void Lokalizacija::Lokalizuj() {
    const std::string code = StoredValue(keys::jezik).getString();
    languageFile = eng::Resources::loadText(std::string(folder) + code);
    if (!languageFile)
        languageFile = eng::Resources::loadText(std::string(folder) + std::string(english));
    if (!languageFile) throw std::runtime_error("Lokalizacija: no language file, not even English");
    std::string error;
    xmlHolder = eng::firstNode(*languageFile, &error);
    if (!xmlHolder) throw std::runtime_error("Lokalizacija: " + code + ": " + error);

    // A scene without a table keeps its texts; the parsed document is still left in xmlHolder.
    if (const PageTable* page = pageTable(eng::engine().activeScene().name())) {
        for (const SizeRule& size : page->sizes)
            if (size.code == code) labelOn(size.object).characterSize = size.characterSize;
        fillSlots(*page, code);
    }
    // Has to follow fillSlots, which writes the texts in reading order.
    if (code == arabic) SrediArapski();
}

// The children of the document's first node are the texts, and each slot names one by its number
// from 0. A code that is not among the game's languages gets the case rules all languages share.
void Lokalizacija::fillSlots(const PageTable& page, const std::string& code) {
    const std::optional<Language> language = languageWithCode(code);
    const std::string_view caseRule = language ? language->locale : "";
    const auto& texts = xmlHolder->children;
    // Every slot of the table has its place, so the places stay where they are.
    if (labels.size() < static_cast<size_t>(page.slotCount))
        labels.resize(static_cast<size_t>(page.slotCount));
    // at() throws for a slot number outside the list, so a table whose slotCount is too small
    // stops here.
    auto slotLabel = [this](int slot) -> eng::Handle<eng::TextMesh>& {
        return labels.at(static_cast<size_t>(slot));
    };
    int missing = 0;
    for (const PageSlot& slot : page.slots) {
        eng::Handle<eng::TextMesh>& label = slotLabel(slot.slot);
        // A label found by name replaces what the scene had put in the slot, and stays there for
        // SrediArapski. With no name, the scene must have set the slot, or the check below throws.
        if (!slot.object.empty()) label = &labelOn(slot.object);
        if (!label)
            throw std::runtime_error("Lokalizacija: slot " + std::to_string(slot.slot) +
                                     " has no label");
        // A text the file does not have leaves the label as it is.
        if (slot.child < static_cast<int>(texts.size()))
            label->text = formed(texts[static_cast<size_t>(slot.child)].text, slot.form, caseRule);
        else
            ++missing;
        // Sizes are applied in the middle of the filling, even when the slot's text was missing. A
        // rule may resize other slots: with afterSlot 3 and a size for slot 7, label 7 is resized
        // once slot 3 is done, unless slot 7 is still empty then.
        for (const SlotSizeRule& rule : page.slotSizes)
            if (rule.afterSlot == slot.slot && rule.code == code)
                for (const auto& [resized, size] : rule.sizes)
                    if (auto& other = slotLabel(resized)) other->characterSize = size;
    }
    if (missing > 0)
        eng::logWarning("Lokalizacija: " + code + " has no text for " + std::to_string(missing) +
                        " labels of " + std::string(eng::engine().activeScene().name()) +
                        "; they keep theirs");
}

// Goes over all the slots, including labels the tables do not mention. The list of finished labels
// lasts for one call only, so a second call on the same texts turns them back.
void Lokalizacija::SrediArapski() {
    // Two slots may hold the same label ("facebookText"): it is turned round
    // once, or it would read left to right again.
    std::vector<eng::TextMesh*> done;
    for (auto& label : labels) {
        if (!label || std::find(done.begin(), done.end(), label.get()) != done.end()) continue;
        label->text = reversedCodePoints(label->text);
        done.push_back(label.get());
    }
}

const eng::Operations& Lokalizacija::operations() const {
    static const eng::Operations ops{
        eng::op("SrediArapski", &Lokalizacija::SrediArapski),
    };
    return ops;
}
