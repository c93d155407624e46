#pragma once
// The language choice's board on a page: its twelve labels, the picture board
// behind them that shows the picture languages, and the Jezici that fills them.
#include "platform/base/geometry.h"

namespace eng {
class SceneObject;
}
class Jezici;

Jezici& buildLanguageBoard(eng::SceneObject& parent, eng::Vec2 centre);
