#pragma once
// Holds the imported picture set: the one set the game plays.
#include <string_view>

#include "catalogue/set.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

class AssetsHolder : public eng::Behaviour {
  public:
    Set importedSet;

    std::string_view typeName() const override { return "AssetsHolder"; }
};
