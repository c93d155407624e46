#pragma once
// The language the interface is shown in, as the game sets it whenever its texts change
// language. Its tag ("zh", "ja", "ar") picks the glyph forms and line breaks of every text drawn
// (a Chinese text takes the simplified-Chinese forms of the characters it shares with Japanese),
// and a right-to-left language mirrors the layout of the canvases (see Canvas). English, left to
// right, until the game says otherwise.
#include <string>

namespace eng {

struct InterfaceLanguage {
    std::string tag = "en";
    bool rightToLeft = false;
};

void setInterfaceLanguage(InterfaceLanguage language);
const InterfaceLanguage& interfaceLanguage();

} // namespace eng
