#pragma once
// The two loading screens that open the main scene "HomeWork". The game
// starts on the splash screen: the set's title picture as a 10 x 10 jigsaw
// over a bar filled from the real load progress, the pieces flying apart once
// the load is complete. The counting screen shows the title picture and a
// percentage that counts up at a fixed pace.
#include <string_view>

#include "platform/scene/scene.h"

inline constexpr std::string_view splashScreenScene = "SplashScreen";
inline constexpr std::string_view countingScreenScene = "LoadingScreen";

// SplashLoad on "SceneLoader".
void buildSplashScreen(eng::Scene& scene);
// LoadScene on "SceneLoader".
void buildCountingScreen(eng::Scene& scene);
