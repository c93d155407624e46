#pragma once
// Keeps a canvas's whole reference rectangle on screen: scaled by height on
// screens wider than the reference shape, by width on narrower ones, so a
// layout made for 1080 x 1920 is never cut off at any window shape.
#include <string_view>

#include "platform/scene/behaviour.h"

class FitCanvas : public eng::Behaviour {
  public:
    // Also at creation, so the first frame is drawn fitted.
    void onCreate() override { fit(); }
    void onUpdate() override { fit(); }
    std::string_view typeName() const override { return "FitCanvas"; }

  private:
    void fit();
};
