#pragma once
// The outside addresses the desktop host opens, as settings with defaults,
// so a packager or a player can point them elsewhere.
#include "progress/stored_keys.h"

namespace hostKeys {

// "Rate": where the player rates the game.
inline constexpr StoredKey rateAddress{"rateAddress",
                                       KeyType::String,
                                       KeyScope::Global,
                                       0,
                                       0,
                                       "https://jigsaw-puzzle.example.org/rate"};
// "Share": a message that tells a friend about the game.
inline constexpr StoredKey shareAddress{
    "shareAddress",
    KeyType::String,
    KeyScope::Global,
    0,
    0,
    "mailto:?subject=Jigsaw%20Puzzle&body=A%20relaxing%20jigsaw%20puzzle%20game%3A%20"
    "https%3A%2F%2Fjigsaw-puzzle.example.org"};
// "More": the maker's other games.
inline constexpr StoredKey moreGamesAddress{"moreGamesAddress",
                                            KeyType::String,
                                            KeyScope::Global,
                                            0,
                                            0,
                                            "https://jigsaw-puzzle.example.org/games"};

} // namespace hostKeys

namespace hostKeys {

// The connectivity check asks this address; empty (the desktop's default) means the game
// counts as connected without asking, as the desktop's reward interlude needs no network.
inline constexpr StoredKey probeAddress{"probeAddress", KeyType::String, KeyScope::Global};

} // namespace hostKeys
