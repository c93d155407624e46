#include "flow/code_entry.h"

#include "flow/gallery.h"
#include "flow/scene_wiring.h"
#include "localisation/text_forms.h"
#include "localisation/text_manager.h"
#include "platform/base/log.h"
#include "platform/system/clipboard.h"
#include "progress/flush_together.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

namespace {

constexpr eng::Color namesColour{0.64f, 0.69f, 0.83f, 1};
constexpr eng::Color refusedColour{1, 0.45f, 0.4f, 1};
// The message's place beside the code's picture, and its width there and across the card.
constexpr float messageBesidePicture = 75, messageWidthBesidePicture = 600, messageWidth = 760;
// A code and its dashes, with room for a space or two typed around it.
constexpr std::size_t longestTyped = 20;

std::string text(const char* key) {
    return TextManager::GetText(key);
}

std::string refusalOnScreen(const CodeRefusal& why) {
    return filledIn(text(why.textKey()), why.character);
}

} // namespace

std::string describeCode(const PuzzleCode& code) {
    std::string out = filledIn(text("PICTURE NUMBER"), std::to_string(code.picture + 1));
    out += " \u00B7 " + filledIn(text("NUMBER OF PIECES"), std::to_string(code.pieces));
    out += " \u00B7 " + text(code.style == PieceStyle::Round ? "ROUND" : "DOVETAIL");
    if (code.rotate) out += " \u00B7 " + text("TURNED");
    return out;
}

bool CodeEntry::panelOpen() const {
    return isShown(codeEntryPanel);
}

void CodeEntry::ShowCodeEntry() {
    eng::SceneObject& panel = wired(codeEntryPanel, "codeEntryPanel");
    panel.setActive(true);
    stack.opened(&panel, [this] { CloseCodeEntry(); });
    if (codeField) {
        codeField->maxLength = longestTyped;
        codeField->focus();
    }
    CodeChanged();
}

void CodeEntry::CloseCodeEntry() {
    show(codeEntryPanel, false);
    stack.closed(codeEntryPanel.get());
}

void CodeEntry::PasteCode() {
    if (!codeField) return;
    const std::string pasted = eng::clipboard().text();
    codeField->setValue(pasted.substr(0, pasted.find_first_of("\r\n")));
    codeField->focus();
}

void CodeEntry::CodeChanged() {
    readField(false);
}

// While the code is typed only a whole code is judged; Start judges whatever is there.
std::optional<PuzzleCode> CodeEntry::readField(bool sayWhy) {
    const std::string typed = codeField ? codeField->value() : std::string();
    CodeRefusal why;
    std::optional<PuzzleCode> code = decodePuzzleCode(typed, &why);
    if (codePicture) {
        const bool named =
            code && picked.set && size_t(code->picture) < picked.set->setIcons.size();
        codePicture->sprite = named ? picked.set->setIcons[size_t(code->picture)] : nullptr;
        codePicture->gameObject().setActive(named);
        // Beside the picture, or across the card without one.
        if (codeMessage)
            if (auto* r = codeMessage->gameObject().getComponent<eng::RectTransform>()) {
                r->anchoredPosition.x = named ? messageBesidePicture : 0;
                r->sizeDelta.x = named ? messageWidthBesidePicture : messageWidth;
                codeMessage->alignment =
                    named ? eng::TextAnchor::MiddleLeft : eng::TextAnchor::MiddleCenter;
            }
    }
    if (code) {
        std::string names = describeCode(*code);
        if (hasContinuableRecord(code->picture)) names += "\n" + text("CODE REPLACES");
        say(names, false);
    } else if (sayWhy || why.reason != CodeRefusal::Reason::Length) {
        say(typed.empty() && !sayWhy ? "" : refusalOnScreen(why), true);
    } else {
        say("", false);
    }
    return code;
}

void CodeEntry::say(const std::string& shown, bool refused) {
    if (!codeMessage) return;
    codeMessage->text = shown;
    codeMessage->color = refused ? refusedColour : namesColour;
}

void CodeEntry::StartCode() {
    if (!panelOpen()) return;
    const std::optional<PuzzleCode> code = readField(true);
    if (!code) {
        CodeRefusal why;
        decodePuzzleCode(codeField ? codeField->value() : std::string(), &why);
        eng::log("Code refused: " + why.text());
        return;
    }
    if (isLocked(code->picture)) {
        // The panel stays under the offer: once the picture is unlocked, the code's puzzle
        // starts; declined, the player is back on the panel.
        picked.index = code->picture;
        unlock.lockedPick(code->picture);
        return;
    }
    start(*code);
}

void CodeEntry::EnterCode(std::string given) {
    ShowCodeEntry();
    if (codeField) codeField->setValue(std::move(given));
    const std::optional<PuzzleCode> code = readField(true);
    if (code && !hasContinuableRecord(code->picture)) StartCode();
}

bool CodeEntry::startAfterUnlock() {
    if (!panelOpen()) return false;
    const std::optional<PuzzleCode> code =
        decodePuzzleCode(codeField ? codeField->value() : std::string());
    if (!code || code->picture != picked.index || isLocked(code->picture)) return false;
    start(*code);
    return true;
}

// As the difficulty panel would start it, with the code's choices: the style, the rotation
// (kept as the picture's choice, so the puzzle continues so), the count and the seed.
void CodeEntry::start(const PuzzleCode& code) {
    eng::log("Starting the puzzle of the code " + encodePuzzleCode(code));
    CloseCodeEntry();
    // The panel opens empty next time.
    if (codeField) codeField->setValue("");
    picked.index = code.picture;
    if (code.style == PieceStyle::Round)
        choice.PuzzleQuad();
    else
        choice.PuzzleOn();
    StoredValue(keys::useRotation, code.picture).setInt(code.rotate ? 0 : 1);
    show(choice.useRotToggle, code.rotate);
    choices.pieces = code.pieces;
    play.nextSeed = code.seed;
    show(screens.downMenu, false);
    play.SelectPuzzle();
}

const PartOperations<CodeEntry>& CodeEntry::operations() {
    static const PartOperations<CodeEntry> ops{
        partOp("ShowCodeEntry", &CodeEntry::ShowCodeEntry),
        partOp("CloseCodeEntry", &CodeEntry::CloseCodeEntry),
        partOp("PasteCode", &CodeEntry::PasteCode),
        partOp("CodeChanged", &CodeEntry::CodeChanged),
        partOp("StartCode", &CodeEntry::StartCode),
        partOp("EnterCode", &CodeEntry::EnterCode),
    };
    return ops;
}
