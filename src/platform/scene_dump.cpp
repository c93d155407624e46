/*
 * Builds the JSON by hand, appending everything to the one string inside a Writer. dumpScenes
 * walks the live scenes and their roots, and dumpObject recurses through the children, yet the
 * objects of a scene form one flat array in which only the path shows the nesting. Separators are
 * written before an item, not after it, and depend on flags: one for the fields of the current
 * JSON object, one shared by all objects of a scene. dumpScenesToFile writes the same text to
 * disk.
 */
#include "platform/scene_dump.h"

#include <charconv>
#include <cmath>
#include <fstream>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/renderers.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/ui.h"

namespace eng {

namespace {

// Adds the quotes as well as the escapes. Bytes from 0x80 up pass through unchanged, so UTF-8 text
// stays UTF-8.
void appendString(std::string& out, std::string_view s) {
    out += '"';
    for (char ch : s) {
        // Where char is signed, a UTF-8 byte would be negative, pass the test for control
        // characters and index hex out of range.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

// The shortest text that reads back as the same float; JSON has no NaN.
void appendNumber(std::string& out, float v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    // Negative zero compares equal to 0, so this assignment replaces it with the positive one.
    if (v == 0) v = 0; // no "-0"
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, ec == std::errc() ? end : buffer);
}

void appendVec(std::string& out, Vec3 v) {
    out += '[';
    appendNumber(out, v.x);
    out += ", ";
    appendNumber(out, v.y);
    out += ", ";
    appendNumber(out, v.z);
    out += ']';
}

// Tracks whether a comma is due before the next key. The braces are the caller's job: after
// opening one, set firstField to true. For arrays and nested objects, call key() and append the
// value to out directly.
struct Writer {
    std::string out;
    bool firstField = true;

    void key(std::string_view k) {
        if (!firstField) out += ", ";
        firstField = false;
        appendString(out, k);
        out += ": ";
    }
    void field(std::string_view k, std::string_view v) {
        key(k);
        appendString(out, v);
    }
    // A string literal given as the value would choose this overload, because pointer to bool is a
    // standard conversion and beats the one to string_view. Pass a std::string or string_view for
    // text.
    void field(std::string_view k, bool v) {
        key(k);
        out += v ? "true" : "false";
    }
    void field(std::string_view k, Vec3 v) {
        key(k);
        appendVec(out, v);
    }
    void field(std::string_view k, float v) {
        key(k);
        appendNumber(out, v);
    }
};

// The caller supplies the full path. firstObject is passed by reference through the whole
// recursion, so a child knows that its parent has already been written and puts a comma first.
// Inactive objects are written too.
void dumpObject(Writer& w, const SceneObject& o, const std::string& path, bool& firstObject) {
    if (!firstObject) w.out += ",\n";
    firstObject = false;
    w.out += "    {";
    w.firstField = true;
    w.field("path", path);
    w.field("name", o.name);
    w.field("tag", o.tag);
    w.field("activeSelf", o.activeSelf());
    w.field("activeInHierarchy", o.activeInHierarchy());
    w.field("position", o.transform().position());
    w.field("eulerAngles", o.transform().eulerAngles());
    w.field("localScale", o.transform().localScale());
    // Text is preferred over TextMesh, so the "text" key appears at most once.
    if (auto* text = o.getComponent<Text>())
        w.field("text", text->text);
    else if (auto* label = o.getComponent<TextMesh>())
        w.field("text", label->text);
    w.key("behaviours");
    w.out += '[';
    bool firstBehaviour = true;
    // Matches classes derived from Behaviour too, in component order; an object without any gets
    // an empty array.
    for (const Behaviour* b : o.getComponents<Behaviour>()) {
        if (!firstBehaviour) w.out += ", ";
        firstBehaviour = false;
        appendString(w.out, b->typeName());
    }
    w.out += ']';
    // Stays null when there is neither an image nor a sprite renderer, or when the one found has
    // no sprite; the sprite keys are then left out.
    std::shared_ptr<Sprite> shown;
    if (auto* image = o.getComponent<Image>()) {
        w.field("fillAmount", image->fillAmount);
        shown = image->sprite;
    } else if (auto* sr = o.getComponent<SpriteRenderer>()) {
        shown = sr->sprite;
    }
    if (shown) {
        w.field("sprite", shown->name);
        if (shown->texture) w.field("texture", shown->texture->name);
    }
    if (auto* mr = o.getComponent<MeshRenderer>();
        mr && mr->sharedMaterial && mr->sharedMaterial->mainTexture)
        w.field("texture", mr->sharedMaterial->mainTexture->name);
    if (auto* camera = o.getComponent<Camera>()) {
        w.key("camera");
        w.out += "{";
        // The nested object starts its own comma count; afterwards the flag goes back to false, as
        // the outer object already has fields.
        w.firstField = true;
        w.field("orthographicSize", camera->orthographicSize);
        w.field("depth", camera->depth);
        w.field("enabled", camera->enabled);
        w.field("position", o.transform().position());
        w.out += "}";
        w.firstField = false;
    }
    w.out += "}";
    for (int i = 0; i < o.childCount(); ++i) {
        const SceneObject& c = *o.child(i);
        // Names are joined as they are, for example "Board/Cell", so siblings of the same name
        // share a path.
        dumpObject(w, c, path + "/" + c.name, firstObject);
    }
}

} // namespace

std::string dumpScenes() {
    Writer w;
    w.out = "{\n  \"window\": {\"width\": " + std::to_string(Screen::width()) +
            ", \"height\": " + std::to_string(Screen::height()) + "},\n  \"activeScene\": ";
    appendString(w.out, engine().activeScene().name());
    w.out += ",\n  \"scenes\": [";
    auto scenes = engine().liveScenes();
    // Scenes are written from the last entry of liveScenes() to the first, so the first one
    // written is the one at rbegin().
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        Scene& s = **it;
        w.out += it == scenes.rbegin() ? "\n" : ",\n";
        w.out += "   {\"name\": ";
        appendString(w.out, s.name());
        w.out += ", \"objects\": [\n";
        // Starts afresh for each scene, since each has its own array.
        bool firstObject = true;
        for (int i = 0; i < s.rootCount(); ++i)
            dumpObject(w, *s.root(i), s.root(i)->name, firstObject);
        w.out += "\n   ]}";
    }
    w.out += "\n  ]\n}\n";
    return w.out;
}

bool dumpScenesToFile(const std::filesystem::path& file) {
    // Binary mode keeps the line ends as "\n" on every platform, and trunc replaces an earlier
    // dump.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << dumpScenes();
    // Closing flushes what is still buffered, so a late write error shows in the check below. A
    // failed open leaves the stream failed as well, so one test covers every step.
    out.close();
    if (!out) {
        log("Cannot write the scene dump to " + file.string());
        return false;
    }
    return true;
}

} // namespace eng
