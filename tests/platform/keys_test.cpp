/*
 * Checks key names both ways: parseKeyPress turns script text into a key with its modifiers, and
 * describe must give text that parses back to the same press.
 */
#include "platform/ui/keys.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(KeyNames, ScriptsNameEveryKeyWithItsModifiers) {
    // After the key come shift, ctrl and alt. In "ctrl++" the first plus separates and the second
    // is the key.
    struct Case {
        const char* text;
        KeyPress press;
    } cases[] = {
        {"Tab", {Key::Tab}},
        {"shift+Tab", {Key::Tab, true}},
        {"ctrl+z", {Key::Z, false, true}},
        {"CTRL+Shift+alt+Left", {Key::Left, true, true, true}},
        {"control+Return", {Key::Return, false, true}},
        {"enter", {Key::Return}},
        {"Esc", {Key::Escape}},
        {"7", {Key::Digit7}},
        {"f11", {Key::F11}},
        {"F1", {Key::F1}},
        {"+", {Key::Plus}},
        {"ctrl++", {Key::Plus, false, true}},
        {"-", {Key::Minus}},
        {"PageDown", {Key::PageDown}},
    };
    for (const Case& c : cases) {
        const auto parsed = parseKeyPress(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.press) << c.text;
    }
    // Refused are empty text, unknown keys and modifiers, two keys at once, and modifiers with no
    // key after them.
    for (const char* bad : {"", "Hyper", "shift+", "super+Tab", "a+b", "F13", "shift+shift"})
        EXPECT_FALSE(parseKeyPress(bad)) << bad;
}

// Every key has a name that reads back as the key, with whatever modifiers.
TEST(KeyNames, EveryKeyReadsBackFromItsDescription) {
    // Relies on the Key values running without a gap from Tab to F12; the remainders vary the
    // modifiers from key to key.
    for (int k = int(Key::Tab); k <= int(Key::F12); ++k) {
        const KeyPress press{Key(k), k % 2 == 0, k % 3 == 0, k % 5 == 0};
        const auto again = parseKeyPress(describe(press));
        ASSERT_TRUE(again) << describe(press);
        EXPECT_EQ(*again, press) << describe(press);
    }
    EXPECT_EQ(describe({Key::Z, true, true}), "ctrl+shift+Z");
    EXPECT_EQ(letterKey('r'), Key::R);
    EXPECT_EQ(letterKey('?'), Key::Unknown);
    EXPECT_EQ(functionKey(13), Key::Unknown);
}
