#pragma once
// Sits on the play screen's canvas and tells the pieces whether the held pointer is over an
// interface element, so a dragged piece never slides under a button. It answers before the press
// or drag step at that point reaches the piece. Dumps list it as
// `GraphicRaycasterRaycasterExample`.
#include "platform/scene/behaviour.h"

class InterfaceHoverProbe : public eng::Behaviour {
  public:
    // Keeps its last value while the pointer is not held.
    bool overInterface = false;

    void onPointerProbe(eng::Vec2 screenPoint) override;
    std::string_view typeName() const override { return "GraphicRaycasterRaycasterExample"; }
};
