#pragma once
// The small widget kit the main scene's panels are built from, and the look
// they share. Sizes and positions are canvas units (the canvas is 1080 x 1920);
// a position is from the parent's centre unless a function says otherwise.
#include <memory>
#include <optional>
#include <string>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

namespace kit {

// The game's colours.
inline constexpr eng::Color menuBackground{0.09f, 0.11f, 0.19f, 1};
inline constexpr eng::Color barFill{0.07f, 0.08f, 0.14f, 1};
inline constexpr eng::Color cardFill{0.15f, 0.18f, 0.28f, 1};
inline constexpr eng::Color cardBorder{0.28f, 0.33f, 0.48f, 1};
inline constexpr eng::Color accent{0.98f, 0.62f, 0.22f, 1};
inline constexpr eng::Color chosenFill{0.33f, 0.25f, 0.19f, 1};
inline constexpr eng::Color textColour{0.95f, 0.96f, 1, 1};
inline constexpr eng::Color mutedText{0.64f, 0.69f, 0.83f, 1};
inline constexpr eng::Color darkText{0.14f, 0.1f, 0.06f, 1};
inline constexpr eng::Color backdropShade{0.02f, 0.03f, 0.07f, 0.72f};

eng::RectTransform& rectOf(eng::SceneObject& o);
// Centred on the parent, moved by `position`.
eng::SceneObject& place(eng::SceneObject& o, eng::Vec2 position, eng::Vec2 size);
eng::SceneObject& node(eng::SceneObject& parent, std::string name, eng::Vec2 position,
                       eng::Vec2 size);
// Stretched over the whole parent.
eng::SceneObject& fill(eng::SceneObject& parent, std::string name);

// A rounded rectangle painted at the size it is shown.
std::shared_ptr<eng::Sprite> panelSprite(eng::Vec2 size, int radius, eng::Color fill,
                                         int border = 0, eng::Color borderColour = {});
// The corner radius a sprite of panelSprite was painted with (canvas units); nothing for any
// other sprite. The keyboard focus's ring follows it.
std::optional<float> paintedCornerRadius(const eng::Sprite* sprite);

eng::Image& image(eng::SceneObject& o, std::shared_ptr<eng::Sprite> sprite, bool takesHits);
// The smallest type a text shrinks to so that it fits its box, in canvas units: still easy to
// read on the smallest window.
inline constexpr int smallestType = 24;
// A text that shrinks to fit its box, to a little over half its size at most: a label, on one
// line; set `wrap` for a paragraph, which breaks into lines at the box's width instead.
eng::Text& text(eng::SceneObject& o, std::string shown, int fontSize, eng::Color colour,
                bool bold = false);
// The captions (the texts of objects named "Label") in `o` and under it shrink together, by the
// share of the one that shrinks most (eng::Text::fitGroup): a row of buttons keeps one size.
void shrinkTogether(eng::SceneObject& o, const std::string& group);
// A text of the loaded language under `parent`, looked up again whenever the language changes.
eng::Text& label(eng::SceneObject& parent, std::string name, const char* key, eng::Vec2 position,
                 eng::Vec2 size, int fontSize, eng::Color colour, bool bold = false);

struct ButtonLook {
    eng::Vec2 size;
    eng::Color fill = cardFill;
    eng::Color labelColour = textColour;
    int fontSize = 44;
    bool bold = false;
    bool outlined = true;
    // The panel's main action: the keyboard focus lands on it when the panel opens.
    bool focusFirst = false;
};
inline constexpr ButtonLook primaryLook{{560, 130}, accent, darkText, 52, true, false, true};
inline constexpr ButtonLook secondaryLook{{560, 120}, cardFill, textColour, 46, false, true};

struct Modal {
    eng::SceneObject* root = nullptr; // the full-screen backdrop, named after the field
    eng::SceneObject* card = nullptr; // the panel on it
};
// A panel over everything below it: the backdrop covers the screen and takes the presses that
// would reach what lies under it. Starts hidden.
Modal modalPanel(eng::SceneObject& parent, std::string name, eng::Vec2 cardSize);

} // namespace kit
