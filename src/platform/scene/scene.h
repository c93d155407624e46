#pragma once
// A scene: a named set of root objects. Scenes are built by code while not
// live (no hooks run), then activated by the engine, which runs the creation
// and enable hooks of every active behaviour in hierarchy order.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace eng {

class Scene {
  public:
    explicit Scene(std::string name) : sceneName(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return sceneName; }
    bool live() const { return isLive; }

    SceneObject& create(std::string objectName);
    int rootCount() const { return static_cast<int>(roots.size()); }
    SceneObject* root(int index) const { return roots[index].get(); }
    // A root by name, or a path of names from a root joined by "/".
    SceneObject* find(std::string_view path) const;

    // The heavy part of a build (decoding pictures and sounds, painting
    // art), queued in the order it must run. A background load runs one
    // step after another over its frames, so its progress moves and the
    // window keeps drawing; a scene opened at once runs them all first.
    // Every step has run before any hook of the scene does.
    void addLoadStep(std::function<void()> step) { loadSteps.push_back(std::move(step)); }
    size_t pendingLoadSteps() const { return loadSteps.size(); }

  private:
    friend class SceneObject;
    friend class Engine;
    std::unique_ptr<SceneObject> release(SceneObject& root);
    void adopt(std::unique_ptr<SceneObject> root, int index = -1);

    std::string sceneName;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::deque<std::function<void()>> loadSteps;
    bool isLive = false;
};

} // namespace eng
