#pragma once
// The fonts of the interface's texts take a while to find and open. The front end that draws
// the texts hands the engine a loader for them, so a scene can add its steps to its own load
// steps (Scene::addLoadStep) and a loading screen's progress counts them. Without a front end
// (tests, tools) there is no loader and nothing to load. The loader must outlive its use.
namespace eng {

class FontLoader {
  public:
    virtual ~FontLoader() = default;
    virtual int loadSteps() const = 0;
    // Step `step` of 0 .. loadSteps() - 1; steps left out are done when a text needs them.
    virtual void runLoadStep(int step) = 0;
};

void setFontLoader(FontLoader* loader);
// Null when no front end draws texts.
FontLoader* fontLoader();

} // namespace eng
