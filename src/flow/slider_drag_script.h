#pragma once
// Watches the end of a drag on its slider: a drag that ends at the slider's
// minimum asks the controller to toggle the sliding preview.
#include <string_view>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

class SliderDragScript : public eng::Behaviour {
  public:
    eng::Handle<eng::Slider> mySlider;

    void onEndDrag(const eng::PointerEvent& e) override;

    std::string_view typeName() const override { return "SliderDragScript"; }
};
