#pragma once
// The back key on the menu screens: hands it to the controller. During play the board's
// generator does that instead, so this sits on the menu canvas, which play hides; where both
// are showing, the first to take the key has it (BoardHost::takeBackKey).
#include "platform/scene/behaviour.h"

class ESc : public eng::Behaviour {
  public:
    void onUpdate() override;
    std::string_view typeName() const override { return "ESc"; }
};
