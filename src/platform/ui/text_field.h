#pragma once
// A one-line text field the player types into (a puzzle's code). It shows its value in a Text
// of its own, with a caret at the end while it has the keyboard's focus; with no value, it shows
// its placeholder in the placeholder's colour.
//
// One field at a time has the focus: the last one pressed, or told to take it. Typed text goes
// to it through the input stage (PointerInput::typeText, editText), in order with the presses:
// letters are added at the end (a control character or a broken byte never is), Erase takes
// the last letter away and Submit runs onSubmit; pasting types the clipboard's first line. A
// field that is not on screen takes nothing. Every change of the value runs onChanged.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

namespace eng {

// What a key does to the focused field, apart from typing.
enum class TextEdit { Erase, Submit };

class TextField : public Behaviour {
  public:
    // The text drawn; its colour is the value's.
    Handle<Text> shown;
    std::string placeholder;
    Color placeholderColour{0.6f, 0.6f, 0.6f, 1};
    // The most code points the value takes; more typed are dropped.
    std::size_t maxLength = 32;
    std::vector<OpBinding> onChanged, onSubmit;

    const std::string& value() const { return current; }
    // Sets the value (cut to maxLength), and runs onChanged when it changed.
    void setValue(std::string text);
    // Takes the keyboard's focus.
    void focus();
    bool focused() const;
    // The field that has the focus, if it is on screen.
    static TextField* focusedField();

    // Typed text, added at the end.
    void type(std::string_view text);
    void edit(TextEdit what);

    void onEnable() override { refresh(); }
    void onPointerDown(const PointerEvent&) override { focus(); }
    std::string_view typeName() const override { return "TextField"; }

  private:
    void refresh();
    std::string current;
    Color valueColour{1, 1, 1, 1};
    bool colourTaken = false;
};

} // namespace eng
