#pragma once
// A label that shows the loaded language's text for its key whenever it is
// enabled. Sits on an object with an interface text or a 3D text label,
// below a parent that a language load switches off and on.
#include <string>

#include "localisation/language_follower.h"

class tx_LOC : public LanguageFollower {
  public:
    std::string STRING;
    // True: the label is a 3D text label; false: an interface text.
    bool textMeshbool = false;

    void onEnable() override;
    std::string_view typeName() const override { return "tx_LOC"; }
};
