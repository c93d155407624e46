#pragma once
// What the loading screens open, and what they share.
#include <array>
#include <string_view>

#include "platform/system/host.h"

inline constexpr std::string_view mainSceneName = "HomeWork";
// A held-back load stops here until its activation is allowed.
inline constexpr float heldBackProgress = 0.9f;
// From the go-ahead to the switch.
inline constexpr double goAheadDelay = 0.25;

// "prikaziContinue": the host lets the player go on with nastaviContinueIzAS.
void askHostToContinue(eng::HostActivity& host);
