#pragma once
// Sprites painted for the menus: rounded panels and buttons and a check mark,
// with smooth edges. Paint them at the size they are shown (canvas units), so
// corners and borders keep their shape.
#include <memory>

#include "platform/base/color.h"
#include "platform/render/sprite.h"

// A rectangle with round corners, filled, with an optional border inside the edge.
std::shared_ptr<eng::Sprite> roundedPanel(int width, int height, int radius, eng::Color fill,
                                          int border = 0, eng::Color borderColour = {});

// An on/off switch: a pill track with a round knob, at the right in `track` when on, at the
// left in `offTrack` when off.
std::shared_ptr<eng::Sprite> switchSprite(int width, int height, bool on, eng::Color track,
                                          eng::Color offTrack, eng::Color knob);

// A rounded outline over a picture: clear inside, the border along the edge,
// and the corners outside the rounding filled with `outside`, so a square
// picture under it shows with round corners.
std::shared_ptr<eng::Sprite> roundedFrame(int width, int height, int radius, int border,
                                          eng::Color borderColour, eng::Color outside);

// The keyboard focus's ring round a control with corners of `radius`, the control lying `margin`
// inside the picture's edge: clear over the control and for `gap` around it, then a band of
// `thickness` in `band` with a dark inner rim, then a glow of `glow` fading to the edge.
std::shared_ptr<eng::Sprite> focusRing(int width, int height, int margin, int radius, int gap,
                                       int thickness, eng::Color band, eng::Color glow);

// A tick on a transparent square.
std::shared_ptr<eng::Sprite> checkMark(int side, eng::Color colour);

// A closed padlock on a transparent square.
std::shared_ptr<eng::Sprite> padlock(int side, eng::Color colour);

// A disc with a tick cut out of it, on a transparent square.
std::shared_ptr<eng::Sprite> tickBadge(int side, eng::Color disc, eng::Color tick);

// A disc with a plus on it, on a transparent square.
std::shared_ptr<eng::Sprite> plusBadge(int side, eng::Color disc, eng::Color plus);

// An arrow that turns back on itself, its head at the top left (mirrored: at the top right), on a
// transparent square: undo (redo).
std::shared_ptr<eng::Sprite> turnBackArrow(int side, eng::Color colour, bool mirrored);

// A magnifying glass on a transparent square.
std::shared_ptr<eng::Sprite> magnifier(int side, eng::Color colour);
