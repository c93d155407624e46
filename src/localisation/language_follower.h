#pragma once
// A behaviour that shows a text of the loaded language: it looks its text up whenever it is
// enabled, so a language load switches its parent off and on to have it look again.
#include "platform/scene/behaviour.h"

class LanguageFollower : public eng::Behaviour {};
