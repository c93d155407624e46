#pragma once
// The parts the two text pages "GamePage" and "GalleryPage" are made of: a
// camera over a page of world units, rounded cards, 3D text labels and a Back
// button to the main scene.
#include <initializer_list>
#include <string>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/scene/scene.h"
#include "scenes/kit/widgets.h"

namespace eng {
class SceneObject;
class TextMesh;
} // namespace eng

namespace page {

// Half the page's height in world units; a 540 x 960 window shows x from -3.66 to 3.66.
inline constexpr float halfHeight = 6.5f;
// The font size every label has; its character size sets the size on screen.
inline constexpr int labelFontSize = 10;
inline constexpr float labelSize = 0.04f;

// The game's colours, as the main scene's kit has them; the chip is the pages' own.
inline constexpr eng::Color background = kit::menuBackground;
inline constexpr eng::Color cardFill = kit::cardFill;
inline constexpr eng::Color cardBorder = kit::cardBorder;
inline constexpr eng::Color chipFill{0.21f, 0.25f, 0.38f, 1};
inline constexpr eng::Color accent = kit::accent;
inline constexpr eng::Color text = kit::textColour;
inline constexpr eng::Color muted = kit::mutedText;

// The layout both pages share: two columns, a chip on each, a card across the page.
inline constexpr float left = -1.75f, right = 1.75f;
inline constexpr eng::Vec2 chip{3.3f, 0.62f};
inline constexpr eng::Vec2 wideCard{7.1f, 0};
inline constexpr float smallSize = 0.03f;
// The two menu buttons hold the longest texts in capitals.
inline constexpr float menuSize = 0.034f;

// The camera tagged "MainCamera" and the root the page's objects go under.
eng::SceneObject& startPage(eng::Scene& scene);
// A rounded card centred at `centre`, `size` in world units, behind the labels.
eng::SceneObject& card(eng::SceneObject& parent, const std::string& name, eng::Vec2 centre,
                       eng::Vec2 size, eng::Color fill = cardFill, eng::Color border = cardBorder);
// A 3D text label on an object of its own.
eng::TextMesh& label(eng::SceneObject& parent, const std::string& name, eng::Vec2 at,
                     std::string shown, float characterSize = labelSize, eng::Color colour = text);
// A label on a chip: a smaller card of its own behind it.
eng::TextMesh& chipLabel(eng::SceneObject& parent, const std::string& name, eng::Vec2 at,
                         eng::Vec2 size, std::string shown, float characterSize = labelSize);
// Labels named after their slots, each showing its name until the page's texts fill it.
struct Row {
    const char* name;
    eng::Vec2 at;
};
void labels(eng::SceneObject& parent, std::initializer_list<Row> rows,
            float characterSize = labelSize);
// A Back button at the top left, pressed by the back key too: the main scene, with the language
// chooser open again.
void backButton(eng::Scene& scene);

} // namespace page
