#pragma once
// The objects of the host bridge and the text catalogue that the first scene
// of a run carries; both survive every later scene change.
namespace eng {
class Scene;
}

// Adds "TextManager" (TextManager) and "AdManager" (AdManager, the receiver
// of the host's video messages) to `scene`. The catalogue's object comes
// first, so it is the one instance when AdManager loads English.
void addHostObjects(eng::Scene& scene);
