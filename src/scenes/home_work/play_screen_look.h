#pragma once
// What the play screen's option panels share: where the bottom bar and the cards sit, and the
// colour of each aid's indicator light, the same on the bar and in the panel.
#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace playscreen {

// The width of the canvas's reference shape (1080 x 1920), which a bar's buttons fill.
inline constexpr float referenceWidth = 1080;
// The bar along the bottom edge, like the top bar along the top.
inline constexpr float bottomBarHeight = 150;
inline constexpr eng::Color barShade{0, 0, 0, 0.38f};
// The option cards stand on the bottom bar, one from each side.
inline constexpr float cardMargin = 30;
inline constexpr eng::Vec2 cardSize{500, 470};
// Each bottom bar keeps undo and redo (the halves of one pill) and Find, in pills of this size.
inline constexpr eng::Vec2 moveButtonSize{130, 100};
// The top bar's height: the part of the screen between the bars is the play area.
inline constexpr float topBarHeight = 140;
// The bars' shares of the height of a screen of the canvas's reference shape (1080 x 1920).
inline constexpr float topBarShare = topBarHeight / 1920;
inline constexpr float bottomBarShare = bottomBarHeight / 1920;

// The lights: edges orange, corners teal, the picture preview blue.
inline constexpr eng::Color edgesLight{0.98f, 0.62f, 0.22f, 1};
inline constexpr eng::Color cornersLight{0.3f, 0.82f, 0.74f, 1};
inline constexpr eng::Color previewLight{0.45f, 0.65f, 1, 1};
inline constexpr eng::Color lightOff{0.22f, 0.26f, 0.38f, 1};

} // namespace playscreen
