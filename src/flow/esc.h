#pragma once
// The back key on the menu screens: hands it to the controller. During play the board reports
// it instead (the menu canvas this sits on is hidden then); where both are showing, the
// controller counts one press once.
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

class MainMenuControl;

class ESc : public eng::Behaviour {
  public:
    // Set in the scene.
    eng::Handle<MainMenuControl> control;

    void onUpdate() override;
    std::string_view typeName() const override { return "ESc"; }
};
