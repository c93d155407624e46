/*
 * Writes the live scenes out as one JSON text and, on request, saves it to a file. The outer
 * layout is put together by hand so that an object fills one line, while the values inside go
 * through the JSON library, which takes care of quoting. dumpScenes walks the scenes and their
 * roots, dumpObject goes down the children, and describe reads a single object through its
 * components. The scenes are only read.
 */
#include "platform/frame/scene_dump.h"

#include "platform/base/log.h"
#include "platform/files/file_write.h"
#include "platform/files/json.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

namespace eng {

namespace {

Json vec(Vec3 v) {
    return Json::array({jsonNumber(v.x), jsonNumber(v.y), jsonNumber(v.z)});
}

Json describe(const SceneObject& o, const std::string& path) {
    Json d{{"path", path},
           {"name", o.name},
           {"tag", o.tag},
           {"activeSelf", o.activeSelf()},
           {"activeInHierarchy", o.activeInHierarchy()},
           {"position", vec(o.transform().position())},
           {"eulerAngles", vec(o.transform().eulerAngles())},
           {"localScale", vec(o.transform().localScale())}};
    // An object holding both kinds reports the interface text alone, as both would share the one
    // key.
    if (auto* text = o.getComponent<Text>())
        d["text"] = text->text;
    else if (auto* label = o.getComponent<TextMesh>())
        d["text"] = label->text;
    // The reference points into `d`, so the list is filled before further keys are added.
    Json& behaviours = d["behaviours"] = Json::array();
    for (const Behaviour* b : o.getComponents<Behaviour>())
        behaviours.push_back(b->typeName());
    std::shared_ptr<Sprite> shown;
    // The image is asked first; a sprite renderer on the same object is then left out.
    if (auto* image = o.getComponent<Image>()) {
        d["fillAmount"] = jsonNumber(image->fillAmount);
        shown = image->sprite;
    } else if (auto* sr = o.getComponent<SpriteRenderer>()) {
        shown = sr->sprite;
    }
    if (shown) {
        d["sprite"] = shown->name;
        if (shown->texture) d["texture"] = shown->texture->name;
    }
    // Comes after the sprite: when an object has both, the material's texture replaces the
    // sprite's under the same key.
    if (auto* mr = o.getComponent<MeshRenderer>();
        mr && mr->sharedMaterial && mr->sharedMaterial->mainTexture)
        d["texture"] = mr->sharedMaterial->mainTexture->name;
    if (auto* camera = o.getComponent<Camera>())
        d["camera"] = Json{{"orthographicSize", jsonNumber(camera->orthographicSize)},
                           {"depth", jsonNumber(camera->depth)},
                           {"enabled", camera->enabled},
                           {"position", vec(o.transform().position())}};
    return d;
}

// One object a line, depth first in child order.
void dumpObject(std::string& out, const SceneObject& o, const std::string& path,
                bool& firstObject) {
    // The flag is passed by reference through the whole recursion, so only a scene's first object
    // goes without a comma, however deep the next one lies.
    out += firstObject ? "    " : ",\n    ";
    firstObject = false;
    out += jsonLine(describe(o, path));
    for (int i = 0; i < o.childCount(); ++i) {
        const SceneObject& c = *o.child(i);
        // Paths are built from names alone, so two siblings of one name get the same path.
        dumpObject(out, c, path + "/" + c.name, firstObject);
    }
}

} // namespace

std::string dumpScenes() {
    const Json window{{"width", Screen::width()}, {"height", Screen::height()}};
    std::string out = "{\n  \"window\": " + jsonLine(window) +
                      ",\n  \"activeScene\": " + jsonLine(engine().activeScene().name()) +
                      ",\n  \"scenes\": [";
    auto scenes = engine().liveScenes();
    // Walked from the back: the last of the live scenes comes first in the text. The comma test
    // below must use the same end.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        Scene& s = **it;
        out += it == scenes.rbegin() ? "\n" : ",\n";
        out += "   {\"name\": " + jsonLine(s.name()) + ", \"objects\": [\n";
        // Starts afresh for each scene, as each has an array of its own; a scene with no roots
        // leaves an empty array, which is still valid JSON.
        bool firstObject = true;
        for (int i = 0; i < s.rootCount(); ++i)
            dumpObject(out, *s.root(i), s.root(i)->name, firstObject);
        out += "\n   ]}";
    }
    out += "\n  ]\n}\n";
    return out;
}

bool dumpScenesToFile(const std::filesystem::path& file) {
    // The whole text is built before the file is touched; an empty error string means it was
    // written.
    const std::string error = writeRegularFile(file, dumpScenes());
    if (!error.empty()) {
        logWarning("Cannot write the scene dump to " + file.string() + ": " + error);
        return false;
    }
    return true;
}

} // namespace eng
