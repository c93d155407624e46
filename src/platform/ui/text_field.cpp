#include "platform/ui/text_field.h"

#include "platform/base/utf8.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace eng {

namespace {

// The keyboard's focus is the run's, as the keyboard is: one field of any scene has it.
Handle<TextField>& focusHolder() {
    static Handle<TextField> holder;
    return holder;
}

// The caret, drawn after the last letter while the field has the focus.
constexpr std::string_view caret = "|";

// The printable letters of `text`, at most `room` of them.
std::string printable(std::string_view text, std::size_t room) {
    std::string kept;
    std::size_t count = 0;
    for (const utf8::CodePoint c : utf8::CodePoints(text)) {
        if (count == room) break;
        if (!c.valid || c.code < 0x20 || c.code == 0x7F || (c.code >= 0x80 && c.code < 0xA0))
            continue;
        utf8::append(kept, c.code);
        ++count;
    }
    return kept;
}

std::size_t lengthOf(std::string_view text) {
    std::size_t count = 0;
    for ([[maybe_unused]] const utf8::CodePoint c : utf8::CodePoints(text))
        ++count;
    return count;
}

void runAll(const std::vector<OpBinding>& bindings) {
    // Copied: a binding may change the field's lists.
    const std::vector<OpBinding> calls = bindings;
    for (const OpBinding& b : calls)
        b.invoke();
}

} // namespace

void TextField::setValue(std::string text) {
    std::string kept = printable(text, maxLength);
    if (kept == current) return;
    current = std::move(kept);
    refresh();
    runAll(onChanged);
}

void TextField::focus() {
    TextField* before = focusHolder().get();
    focusHolder() = this;
    if (before && before != this) before->refresh();
    refresh();
}

bool TextField::focused() const {
    return focusHolder().get() == this;
}

TextField* TextField::focusedField() {
    TextField* field = focusHolder().get();
    return field && field->isActiveAndEnabled() ? field : nullptr;
}

void TextField::type(std::string_view text) {
    const std::size_t length = lengthOf(current);
    if (length >= maxLength) return;
    setValue(current + printable(text, maxLength - length));
}

void TextField::edit(TextEdit what) {
    switch (what) {
    case TextEdit::Erase: {
        if (current.empty()) return;
        // The last code point, whole.
        std::size_t at = current.size() - 1;
        while (at > 0 && (static_cast<unsigned char>(current[at]) & 0xC0) == 0x80)
            --at;
        setValue(current.substr(0, at));
        break;
    }
    case TextEdit::Submit:
        runAll(onSubmit);
        break;
    }
}

void TextField::refresh() {
    if (!shown) return;
    if (!colourTaken) {
        valueColour = shown->color;
        colourTaken = true;
    }
    if (current.empty()) {
        shown->text = placeholder;
        shown->color = placeholderColour;
    } else {
        shown->text = current + std::string(focused() ? caret : "");
        shown->color = valueColour;
    }
}

} // namespace eng
