/*
 * Carries out the game's link, photo, saving and sharing requests through the page's functions.
 * pickImage only asks the page for a picture; the chosen file comes back through picturePicked,
 * which passes it to the game. Saving also keeps the bytes in `saved`, where sharing looks them
 * up, so a picture must be saved before it can be shared.
 */
#include "app/web_host.h"

#include <string>

#include "host/host_contract.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/system/opener.h"
#include "platform/web/page.h"

namespace {

// The completion menu's wallpaper button.
constexpr std::string_view wallpaperButton = "WallpaperButton";

// What a player's browser calls the file of a picture saved under `name`.
std::string downloadName(std::string_view name) {
    std::string out;
    // The cast keeps bytes from 0x80 up: as negative chars they would count as below 0x20.
    for (char c : name)
        out += (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
    // An empty name gives "p.png" and ".x" gives "p.x.png", so no file name starts with a dot.
    if (out.empty() || out.front() == '.') out.insert(out.begin(), 'p');
    return out + ".png";
}

// Depth first, the object before its children; null when nothing matches.
eng::SceneObject* findNamed(eng::SceneObject& object, std::string_view name) {
    if (object.name == name) return &object;
    for (int i = 0; i < object.childCount(); ++i)
        if (eng::SceneObject* found = findNamed(*object.child(i), name)) return found;
    return nullptr;
}

} // namespace

void WebHost::picturePicked(const std::string& file) {
    answer(HostReceiver::mainMenuControl, HostMessage::PostaviSliku, file);
}

// A page opens any address the rules allow in a new tab; the game says when one is refused.
void WebHost::openAddress(std::string_view method, const std::string& address) {
    if (eng::openAddress(address)) return;
    answer(HostReceiver::mainMenuControl, HostMessage::OutsideActionFailed,
           std::string(OutsideMissing::address));
    throw eng::HostError(std::string(method) + ": cannot open " + address);
}

void WebHost::pickImage() {
    eng::web::askPageForPicture();
}

void WebHost::savePicture(PictureToSave picture) {
    eng::web::downloadPicture(downloadName(picture.name), picture.png);
    eng::log("Picture offered as the download " + downloadName(picture.name));
    // The moves come last because the lines above still read both members. Saving again under a
    // name replaces its picture.
    saved[std::move(picture.name)] = std::move(picture.png);
}

void WebHost::sharePicture(const std::string& name) {
    // The key is the unaltered name: "a/b" and "a_b" share a download name but stay separate
    // entries.
    const auto found = saved.find(name);
    if (found == saved.end()) {
        eng::logWarning("ShareMore: no picture was saved under \"" + name + "\"");
        return;
    }
    eng::web::sharePicture(downloadName(name), found->second);
}

void WebHost::setWallpaper(const std::string&) {
    eng::log("setImageAsWallpaperPicker: a page cannot set the wallpaper");
}

void WebHost::hideUnavailable(eng::Engine& engine) {
    // Spares the frames after the hiding another search of the scenes.
    if (hiddenButton) return;
    for (eng::Scene* scene : engine.liveScenes())
        for (int i = 0; i < scene->rootCount(); ++i)
            if (eng::SceneObject* button = findNamed(*scene->root(i), wallpaperButton))
                if (!button->destroyRequested()) {
                    button->setActive(false);
                    hiddenButton = button;
                    return;
                }
}
