/*
 * Loads the scene named in `sceneName` when the operation "Open" is run.
 */
#include "scenes/shared/scene_opener.h"

#include "platform/scene/engine.h"

void SceneOpener::Open() {
    eng::engine().loadScene(sceneName);
}

const eng::Operations& SceneOpener::operations() const {
    static const eng::Operations ops{eng::op("Open", &SceneOpener::Open)};
    return ops;
}
