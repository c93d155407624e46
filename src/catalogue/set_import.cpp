/*
 * Puts a picture set on show in the gallery scene and renumbers the gallery's children. Both
 * import functions work in two passes: the first collects pointers to the holder, the displays and
 * the title material, and throws if one is absent; the second copies the set into the holder and
 * assigns the sprites and the splash. Keep new lookups in the first pass, or a failure could leave
 * the gallery half dressed.
 */
#include "catalogue/set_import.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/assets_holder.h"
#include "host/host_contract.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui.h"

namespace {

constexpr int galleryPictures = 40;
// The gallery's scroll content, named after the controller's field that holds it.
constexpr std::string_view galleryContent = "contentPuzzle";
// List items from this index on show their second child.
constexpr int firstMarkedItem = 26;

// Being noreturn, it lets the helpers below dereference a pointer right after their null test. The
// logic_error marks a wrongly built scene, not bad input.
[[noreturn]] void missing(const std::string& what) {
    throw std::logic_error("picture set-up: " + what);
}

AssetsHolder& holderInScene() {
    auto* holder = eng::engine().findObjectOfType<AssetsHolder>();
    if (!holder) missing("no AssetsHolder in the scene");
    return *holder;
}

// The game controller's object, which holds the gallery's pictures as its children.
eng::SceneObject& controllerInScene() {
    eng::SceneObject* controller = eng::engine().find(HostReceiver::mainMenuControl);
    if (!controller) missing("no MainMenuControl in the scene");
    return *controller;
}

eng::SceneObject& childAt(const eng::SceneObject& parent, int index) {
    eng::SceneObject* c = parent.child(index);
    if (!c) missing(parent.name + " has no child " + std::to_string(index));
    return *c;
}

// The second argument only words the error; the template type decides which component is fetched.
template <class T> T& partOf(const eng::SceneObject& object, const char* what) {
    T* part = object.getComponent<T>();
    if (!part) missing(object.name + " has no " + what);
    return *part;
}

eng::Material& splashMaterial(const std::shared_ptr<eng::Material>& splashMat) {
    if (!splashMat) missing("splashMat is not set");
    return *splashMat;
}

} // namespace

void importSet(const Set& set, const std::shared_ptr<eng::Material>& splashMat) {
    AssetsHolder& holder = holderInScene();
    eng::SceneObject& controller = controllerInScene();
    std::vector<eng::SpriteRenderer*> tiles;
    // The number of thumbnails sets how many tiles are required, so a set without any changes only
    // the holder and the title.
    for (int index = 0; index < static_cast<int>(set.setIcons.size()); ++index) {
        const std::string name = std::to_string(index);
        eng::SceneObject* tile = controller.find(name);
        if (!tile) missing("no gallery tile named " + name);
        tiles.push_back(&partOf<eng::SpriteRenderer>(*tile, "sprite display"));
    }
    // Checked even when the tiles are all present, and still ahead of the first write.
    eng::Material& title = splashMaterial(splashMat);

    holder.importedSet = set;
    for (size_t index = 0; index < tiles.size(); ++index)
        tiles[index]->sprite = set.setIcons[index];
    title.mainTexture = set.splash;
}

void importSetIntoList(const Set& set, const std::shared_ptr<eng::Material>& splashMat) {
    AssetsHolder& holder = holderInScene();
    eng::SceneObject& controller = controllerInScene();
    eng::SceneObject& list = childAt(childAt(childAt(childAt(controller, 1), 1), 0), 0);
    std::vector<std::pair<eng::Image*, eng::SceneObject*>> items;
    for (int index = 0; index < static_cast<int>(set.setIcons.size()); ++index) {
        eng::SceneObject& item = childAt(list, index);
        // Items 0 to 25 get a null marker, which the second pass skips. With 40 thumbnails, items
        // 26 to 39 must each have a second child, and those 14 are switched on.
        eng::SceneObject* marker = index >= firstMarkedItem ? &childAt(item, 1) : nullptr;
        items.emplace_back(&partOf<eng::Image>(item, "image"), marker);
    }
    eng::Material& title = splashMaterial(splashMat);

    holder.importedSet = set;
    for (size_t index = 0; index < items.size(); ++index) {
        eng::log(list.name);
        items[index].first->sprite = set.setIcons[index];
        if (items[index].second) items[index].second->setActive(true);
    }
    title.mainTexture = set.splash;
}

// Gives the children the plain number names by which importSet looks up its tiles, following their
// present order.
void renumberGalleryContent() {
    eng::SceneObject* contentObject = eng::engine().find(galleryContent);
    if (!contentObject) missing("the scene has no contentPuzzle");
    eng::Transform* content = &contentObject->transform();
    // The count is tested before the first renaming, so a short gallery keeps its names. More than
    // 40 children are accepted, and those past the fortieth are left alone.
    if (content->childCount() < galleryPictures)
        missing("contentPuzzle holds " + std::to_string(content->childCount()) + " children, not " +
                std::to_string(galleryPictures));
    for (int index = 0; index < galleryPictures; ++index)
        content->getChild(index)->gameObject().name = std::to_string(index);
}
