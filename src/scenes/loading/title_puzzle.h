#pragma once
// The title puzzle of the loading screen: the set's title picture cut into a
// 10 x 10 jigsaw, put together when the screen is set up and flying apart once
// the main scene has loaded.
#include <memory>

#include "board/jigsaw/jigsaw_board.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene.h"
#include "shell/splash_load.h"

class TitlePuzzle : public eng::Behaviour {
  public:
    eng::Handle<JigsawBoard> generator;
    eng::Handle<eng::Camera> view;
    eng::Handle<SplashLoad> loader;

    // The pieces fly apart: once the main scene has loaded.
    void flyApart();
    bool flying() const { return flew; }

    // Sizes the camera for the puzzle before the first frame is drawn.
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    std::string_view typeName() const override { return "TitlePuzzle"; }

  private:
    bool flew = false;
};

// The generator, the title piece template drawn with `picture`, and the puzzle's parent, under
// a root of `scene`.
TitlePuzzle& addTitlePuzzle(eng::Scene& scene, std::shared_ptr<eng::Texture> picture,
                            eng::Camera& view, SplashLoad& loader);
