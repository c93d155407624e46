#pragma once
// The outside pages the menus open, as settings with defaults, so a packager
// or a player can point them elsewhere.
#include "progress/stored_keys.h"

namespace linkKeys {

// OpenFacebook: the maker's page on a social network.
inline constexpr StoredKey socialPage{"socialPageAddress",
                                      KeyType::String,
                                      KeyScope::Global,
                                      0,
                                      0,
                                      "https://jigsaw-puzzle.example.org/social"};
// FaceBook: a second page of the maker on the same network.
inline constexpr StoredKey secondSocialPage{"secondSocialPageAddress",
                                            KeyType::String,
                                            KeyScope::Global,
                                            0,
                                            0,
                                            "https://jigsaw-puzzle.example.org/social/puzzles"};
inline constexpr StoredKey privacyPolicy{"privacyPolicyAddress",
                                         KeyType::String,
                                         KeyScope::Global,
                                         0,
                                         0,
                                         "https://jigsaw-puzzle.example.org/privacy"};
// MoreGames: the maker's developer page in the app store.
inline constexpr StoredKey developerPage{"developerPageAddress",
                                         KeyType::String,
                                         KeyScope::Global,
                                         0,
                                         0,
                                         "https://jigsaw-puzzle.example.org/games"};
// The store page of the maker's other app number n (0 to 11): "otherAppAddress" + n. Without
// an entry the developer page opens.
inline constexpr StoredKey otherAppPage{"otherAppAddress", KeyType::String, KeyScope::Picture};
inline constexpr int otherApps = 12;

} // namespace linkKeys
