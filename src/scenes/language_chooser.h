#pragma once
// The language chooser: a panel over the menu listing the 25 languages by
// their own names, with the two text pages, and the button that opens it.
namespace eng {
class Scene;
class SceneObject;
} // namespace eng
class MainMenuControl;

// The panel goes on `canvas`, hidden; the button that opens it on `host`.
void addLanguageChooser(eng::Scene& scene, eng::SceneObject& canvas, eng::SceneObject& host,
                        MainMenuControl& control);
