#pragma once
// A control's way to another scene: "Open" loads the scene it names.
#include <string>

#include "platform/scene/behaviour.h"

class SceneOpener : public eng::Behaviour {
  public:
    std::string sceneName;
    void Open();
    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "SceneOpener"; }
};
