/*
 * Owns the root objects and resolves paths that start at a root. SceneObject::setParent moves
 * objects in and out of the root list through release() and adopt(), which hand over ownership.
 */
#include "platform/scene/scene.h"

#include <algorithm>

namespace eng {

Scene::~Scene() {
    // Done by hand so the roots die while the scene's other members, such as loadSteps, still
    // exist.
    roots.clear();
}

SceneObject& Scene::create(std::string objectName) {
    roots.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(objectName), this)));
    return *roots.back();
}

SceneObject* Scene::find(std::string_view path) const {
    // "Hall/Door/Knob" picks the first root named "Hall" and hands "Door/Knob" to it; later roots
    // of the same name are not tried.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& r : roots)
        if (r->name == first)
            return slash == std::string_view::npos ? r.get() : r->find(path.substr(slash + 1));
    return nullptr;
}

std::unique_ptr<SceneObject> Scene::release(SceneObject& root) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == &root; });
    if (it == roots.end()) return nullptr;
    auto out = std::move(*it);
    roots.erase(it);
    return out;
}

void Scene::adopt(std::unique_ptr<SceneObject> root, int index) {
    // Each object stores its own scene pointer, so the whole subtree is walked.
    auto set = [this](auto& self, SceneObject& o) -> void {
        o.owningScene = this;
        for (auto& c : o.children)
            self(self, *c);
    };
    set(set, *root);
    if (index < 0 || index >= rootCount())
        roots.push_back(std::move(root));
    else
        roots.insert(roots.begin() + index, std::move(root));
}

} // namespace eng
