/*
 * Scenes are built through an Engine, dumpScenes() turns them into text, and the tests check that
 * text. dumpScenes() takes no argument, so the screen size, the engine and the open scene must be
 * in place before the call. The first test compares raw text, which pins key order, spacing and
 * number format. The second parses the dump and compares values, so there only validity and
 * content count.
 */
#include "platform/frame/scene_dump.h"

#include <gtest/gtest.h>

#include "platform/files/json.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui.h"

using namespace eng;

namespace {

// The line of the object at `path`.
std::string objectLine(const std::string& dump, const std::string& path) {
    // The closing quote is part of the search, so "Board" does not match "Board/Piece 3". The path
    // is pasted in unescaped and has to be written as the dump writes it. An object that is not
    // found gives an empty line, in which later searches fail.
    size_t at = dump.find("{\"path\": \"" + path + "\"");
    if (at == std::string::npos) return {};
    // The line keeps its trailing comma but not its newline. On a last line without a newline,
    // substr clamps the huge length to the end of the text.
    return dump.substr(at, dump.find('\n', at) - at);
}

TEST(SceneDump, ListsEveryObjectInChildOrderWithWhatItShows) {
    Screen::setSize(540, 960);
    Engine engine;
    engine.openScene("HomeWork", [](Scene& s) {
        auto& cam = s.create("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setLocalPosition({0, 0.5f, -10});
        cam.addComponent<Camera>().orthographicSize = 6.5f;
        auto& board = s.create("Board");
        auto& piece = board.addChild("Piece 3");
        piece.transform().setLocalPosition({1.25f, -2, 0});
        piece.transform().setLocalEulerAngles({0, 0, 270});
        auto picture = std::make_shared<Texture>(4, 4);
        picture->name = "Puzzle7";
        auto material = std::make_shared<Material>();
        material->mainTexture = picture;
        piece.addComponent<MeshRenderer>().sharedMaterial = material;
        auto& hidden = board.addChild("Hidden");
        // Only the parent is switched off. "Deep" keeps its own flag, so its line must show
        // activeSelf true beside activeInHierarchy false.
        hidden.setActive(false);
        // The quote and the newline must come out escaped. A raw newline would also end the line
        // that objectLine cuts out.
        hidden.addChild("Deep").addComponent<TextMesh>().text = "say \"hi\"\n";
        auto& icon = s.create("Icon");
        icon.transform().setLocalScale({0.5f, 0.5f, 1});
        auto sheet = std::make_shared<Texture>(2, 2);
        sheet->name = "icons";
        auto sprite = Sprite::whole(sheet);
        // The sprite's name differs from its texture's, so the check can tell the two fields
        // apart.
        sprite->name = "check";
        icon.addComponent<SpriteRenderer>().sprite = sprite;
        auto& bar = s.create("Bar");
        bar.addComponent<Canvas>();
        auto& fill = bar.addChild("Fill");
        fill.addComponent<RectTransform>();
        auto& image = fill.addComponent<Image>();
        image.type = Image::Type::Filled;
        image.fillAmount = 0.25f;
        fill.addComponent<Button>();
    });
    std::string dump = dumpScenes();
    EXPECT_NE(dump.find("\"window\": {\"width\": 540, \"height\": 960}"), std::string::npos);
    EXPECT_NE(dump.find("\"activeScene\": \"HomeWork\""), std::string::npos);
    EXPECT_LT(dump.find("\"DontDestroyOnLoad\""), dump.find("\"name\": \"HomeWork\""));

    std::vector<size_t> order;
    for (const char* path :
         {"Main Camera", "Board", "Board/Piece 3", "Board/Hidden", "Board/Hidden/Deep", "Icon"})
        order.push_back(dump.find("{\"path\": \"" + std::string(path) + "\""));
    // A missing path gives npos, the largest size_t. In the middle of the list that breaks the
    // order, but at the end it would still count as sorted, hence the separate check of the last
    // entry.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(order.back() == std::string::npos, false);

    // The whole line is compared here. The camera gets a block of its own and leaves "behaviours"
    // empty.
    EXPECT_EQ(objectLine(dump, "Main Camera"),
              "{\"path\": \"Main Camera\", \"name\": \"Main Camera\", \"tag\": \"MainCamera\", "
              "\"activeSelf\": true, \"activeInHierarchy\": true, \"position\": [0, 0.5, -10], "
              "\"eulerAngles\": [0, 0, 0], \"localScale\": [1, 1, 1], \"behaviours\": [], "
              "\"camera\": "
              "{\"orthographicSize\": 6.5, \"depth\": 0, \"enabled\": true, \"position\": [0, "
              "0.5, -10]}},");
    EXPECT_NE(objectLine(dump, "Board/Piece 3")
                  .find("\"position\": [1.25, -2, 0], \"eulerAngles\": [0, 0, 270]"),
              std::string::npos);
    EXPECT_NE(objectLine(dump, "Board/Piece 3").find("\"texture\": \"Puzzle7\""),
              std::string::npos);
    EXPECT_NE(objectLine(dump, "Board/Hidden/Deep")
                  .find("\"activeSelf\": true, \"activeInHierarchy\": false"),
              std::string::npos);
    EXPECT_NE(objectLine(dump, "Board/Hidden/Deep").find("\"text\": \"say \\\"hi\\\"\\n\""),
              std::string::npos);
    EXPECT_NE(objectLine(dump, "Icon").find("\"localScale\": [0.5, 0.5, 1]"), std::string::npos);
    EXPECT_NE(objectLine(dump, "Icon").find("\"sprite\": \"check\", \"texture\": \"icons\""),
              std::string::npos);
    EXPECT_NE(objectLine(dump, "Bar/Fill")
                  .find("\"behaviours\": [\"Image\", \"Button\"], \"fillAmount\": 0.25"),
              std::string::npos);
}

// Names and texts come from pictures, language files and players: broken UTF-8 and control
// characters in them must not make the dump unreadable.
TEST(SceneDump, StaysValidJsonWhateverTheTextsHold) {
    Screen::setSize(540, 960);
    Engine engine;
    engine.openScene("HomeWork", [](Scene& s) {
        // FF can't start a character and C3 lacks its second byte, so each becomes one U+FFFD. ED
        // A0 80 encodes a surrogate, which UTF-8 forbids, and gives three. The control character
        // 01 is valid UTF-8 but needs escaping in JSON.
        s.create("Bad \xFF\xC3 name").addComponent<Text>().text = "line\nbreak\x01 \xED\xA0\x80";
        // C0 AF is an overlong form and gives two replacements. F0 9F 98 is the proper start of a
        // four-byte character that was cut off, so it gives one.
        s.create("Overlong \xC0\xAF").addComponent<TextMesh>().text = "cut \xF0\x9F\x98";
    });
    Json dump;
    ASSERT_NO_THROW(dump = Json::parse(dumpScenes()));
    // The opened scene comes last in the list, after the persistent one.
    const Json& objects = dump["scenes"].back()["objects"];
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["name"], "Bad \uFFFD\uFFFD name");
    EXPECT_EQ(objects[0]["text"], "line\nbreak\x01 \uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(objects[1]["path"], "Overlong \uFFFD\uFFFD");
    EXPECT_EQ(objects[1]["text"], "cut \uFFFD");
}

} // namespace
