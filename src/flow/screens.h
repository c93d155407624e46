#pragma once
// The two screens of the main scene and what they share: the gallery with its menu camera and
// canvas, the play screen, and the back button of both. Set in the scene; every part of the
// controller shows and hides them.
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"

struct Screens {
    eng::Handle<eng::SceneObject> backButton;
    // The menu camera; its object is hidden during play.
    eng::Handle<eng::Camera> mainMenu;
    eng::Handle<eng::SceneObject> menuCanvas;
    // The gallery of pictures, and its bottom bar.
    eng::Handle<eng::SceneObject> imgSelection;
    eng::Handle<eng::SceneObject> downMenu;
    // The play screen; carries the jigsaw board.
    eng::Handle<eng::SceneObject> gameMenu;

    eng::SceneObject* menuCamera() const { return mainMenu ? &mainMenu->gameObject() : nullptr; }
};

// The shape (width / height) the main camera shows, or the screen's before there is one.
inline double screenAspect() {
    const eng::Camera* camera = eng::Camera::main();
    return camera ? double(camera->aspect()) : double(eng::Screen::aspect());
}
