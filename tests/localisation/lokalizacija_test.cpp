// The XML page texts: a small language file in a temporary assets folder, a
// scene with an object for every label its table names, and the store's "jezik".
#include "localisation/lokalizacija.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "localisation/page_tables.h"
#include "platform/base/log.h"
#include "platform/files/resources.h"
#include "platform/files/settings_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/temp_folder.h"
#include "platform/ui/ui.h"

namespace fs = std::filesystem;

namespace {

// Checks how the children of a language file reach the labels of a page: which child fills which
// slot, in what form and at what size. The tests write their files into a temporary folder that
// stands in for the assets, then open a scene with the labels its page table names and three slots
// the scene fills itself. The texts are placed by the first step after opening, so the file and
// the stored code must be there before. A generated text carries its child's number, as in "en
// 14", so an expected text tells where it came from.
constexpr double frame = 1.0 / 60;
// Differs from each size the tests expect the code to set, so a label still at 0.07 is one whose
// size was left alone.
constexpr float sceneSize = 0.07f;

// A language file whose children are "<prefix> 0", "<prefix> 1", ...; `texts`
// replaces some of them.
std::string languageFile(const std::string& prefix, int children,
                         const std::map<int, std::string>& texts = {}) {
    std::string xml = "<texts>\n";
    for (int i = 0; i < children; ++i) {
        // A replacement goes into the file unescaped, so it must be valid as XML text.
        auto it = texts.find(i);
        xml += "  <t" + std::to_string(i) + ">" +
               (it != texts.end() ? it->second : prefix + " " + std::to_string(i)) + "</t" +
               std::to_string(i) + ">\n";
    }
    return xml + "</texts>\n";
}

class LokalizacijaTest : public ::testing::Test {
  protected:
    TempFolder assets;
    // Taken before SetUp changes the root, which is shared by the whole process, so that TearDown
    // can put it back.
    fs::path shippedAssets = eng::Resources::root();
    eng::Engine engine;
    Lokalizacija* texts = nullptr;
    // The pointers lead into the scene opened last and are not owned here.
    std::map<std::string, eng::TextMesh*> labels;
    eng::TextMesh* sceneSlot[3] = {};

    void SetUp() override {
        eng::Resources::setRoot(assets.path);
        assets.write("Lokalizacija/local_en.xml", languageFile("en", 59));
    }
    void TearDown() override { eng::Resources::setRoot(shippedAssets); }

    // Every label the scene's table names, the scene's own slots, then a start.
    void open(const std::string& sceneName, const char* code = nullptr) {
        // Without a code the store has no "jezik", which is the case of a player who never chose.
        if (code) eng::settings().setString("jezik", code);
        const PageTable& table = *pageTable(sceneName);
        // The slots the scene fills itself: 55 to 57 on the game page, 14 to 16 on the gallery
        // page.
        const int ownSlots[] = {sceneName == "GamePage" ? 55 : 14,
                                sceneName == "GamePage" ? 56 : 15,
                                sceneName == "GamePage" ? 57 : 16};
        engine.openScene(sceneName, [&](eng::Scene& s) {
            for (const PageSlot& slot : table.slots) {
                // The table may name one object in several slots, and it must exist only once.
                // Slots without an object name have nothing to create.
                if (slot.object.empty() || labels.count(std::string(slot.object))) continue;
                auto& label = s.create(std::string(slot.object)).addComponent<eng::TextMesh>();
                label.text = "scene text";
                label.characterSize = sceneSize;
                labels[std::string(slot.object)] = &label;
            }
            texts = &s.create("Lokalizacija").addComponent<Lokalizacija>();
            // Only the three slots set below are handed over. The rest stay null, so the component
            // has to find those labels by their object names.
            texts->labels.resize(static_cast<size_t>(table.slotCount));
            for (int i = 0; i < 3; ++i) {
                sceneSlot[i] = &s.create("Own" + std::to_string(i)).addComponent<eng::TextMesh>();
                sceneSlot[i]->text = "scene text";
                sceneSlot[i]->characterSize = sceneSize;
                texts->labels[static_cast<size_t>(ownSlots[i])] = sceneSlot[i];
            }
        });
        engine.step(frame);
    }
    const std::string& text(const std::string& object) { return labels.at(object)->text; }
    float size(const std::string& object) { return labels.at(object)->characterSize; }
};

TEST_F(LokalizacijaTest, WithNoLanguageStoredTheEnglishFileFillsTheGallery) {
    open("GalleryPage");
    const auto& xml = engine.findObjectOfType<Lokalizacija>()->xmlHolder;
    ASSERT_TRUE(xml.has_value());
    EXPECT_EQ(xml->name, "texts");
    EXPECT_EQ(text("sounds_text"), "en 4");
    EXPECT_EQ(text("SettingText"), "EN 2"); // upper
    EXPECT_EQ(text("heplText"), "en 6");    // the same text as help_text
    EXPECT_EQ(text("unlockPuzzle3"), "en 42");
    EXPECT_EQ(sceneSlot[0]->text, "en 14");
    EXPECT_EQ(sceneSlot[2]->text, "en 16");
    // Slots 7 and 48 name one object: the later, upper text stays.
    EXPECT_EQ(text("facebookText"), "EN 48");
    EXPECT_EQ(texts->labels[7], texts->labels[48]);
}

TEST_F(LokalizacijaTest, TheThreeFormsOfAText) {
    // The doubled backslash puts a backslash and an n into the file, which is how the texts write
    // a line break. The plain and upper forms turn the pair into a real line break, the one-line
    // form into a space.
    assets.write("Lokalizacija/local_tr.xml", languageFile("tr", 59,
                                                           {{2, "ayarlar\\nve diğer"},
                                                            {4, "ses\\nmüzik"},
                                                            {58, "yükleniyor\\nbekleyin"}}));
    open("GalleryPage", "local_tr");
    EXPECT_EQ(text("sounds_text"), "ses\nmüzik");        // plain
    EXPECT_EQ(text("SettingText"), "AYARLAR\nVE DİĞER"); // upper, by Turkish rules
    EXPECT_EQ(text("LoadText"), "YÜKLENİYOR BEKLEYİN");  // one line
}

TEST_F(LokalizacijaTest, ACodeWithoutAFileGetsEnglishTextsAtItsOwnSizes) {
    open("GamePage", "local_ru");
    EXPECT_EQ(text("PreviewText"), "en 20");
    // The size goes by the stored code and not by the file that was read: the first own slot gets
    // 0.05 here, while local_en gives it 0.1 in the next test.
    EXPECT_FLOAT_EQ(size("PreviewText"), 0.025f);
    EXPECT_FLOAT_EQ(size("RestartText"), 0.03f);
    EXPECT_FLOAT_EQ(size("MoreDText"), sceneSize);
    EXPECT_FLOAT_EQ(sceneSlot[0]->characterSize, 0.05f);
    EXPECT_FLOAT_EQ(sceneSlot[1]->characterSize, sceneSize);
    // Slot and child numbers differ on the game page: the first own slot is 55 and takes child 51.
    // On the gallery page slot 14 takes child 14.
    EXPECT_EQ(sceneSlot[0]->text, "en 51");
    EXPECT_EQ(text("GameName"), "en 56");
}

TEST_F(LokalizacijaTest, SizesFollowTheCode) {
    const struct {
        const char* code;
        const char* object;
        float size;
    } cases[] = {
        {"local_zh", "GameName", 0.05f},     {"local_ar", "GameName", 0.05f},
        {"local_ro", "PreviewText", 0.025f}, {"local_sw", "PreviewText", 0.025f},
        {"local_el", "MoreDText", 0.025f},   {"local_el", "RestartText", 0.025f},
        {"local_fr", "RestartText", 0.03f},  {"local_de", "RestartText", sceneSize},
    };
    // None of these codes has a file here, so the texts are English in each round and the code
    // alone decides the size.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.object);
        // Forgets the labels of the scene before. Otherwise open would take their names as already
        // present, create nothing, and leave pointers into a scene that has been replaced.
        labels.clear();
        open("GamePage", c.code);
        EXPECT_FLOAT_EQ(size(c.object), c.size);
    }
    labels.clear();
    open("GamePage", "local_en");
    EXPECT_FLOAT_EQ(sceneSlot[0]->characterSize, 0.1f);
    EXPECT_FLOAT_EQ(sceneSlot[1]->characterSize, 0.04f);
    EXPECT_FLOAT_EQ(sceneSlot[2]->characterSize, 0.05f);
}

TEST_F(LokalizacijaTest, ADeclarationBeforeTheRootLeavesTheTextsOutOfReach) {
    assets.write("Lokalizacija/local_de.xml",
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + languageFile("de", 59));
    // Has to exist before the scene opens, since the messages are logged while the texts are
    // placed.
    eng::LogCapture log;
    open("GamePage", "local_de");
    const auto& xml = engine.findObjectOfType<Lokalizacija>()->xmlHolder;
    ASSERT_TRUE(xml.has_value());
    // The component holds the first node of the file, here the declaration and not the root. It
    // has no children to take texts from, so the labels keep what the scene gave them.
    EXPECT_EQ(xml->kind, eng::XmlNode::Kind::Declaration);
    EXPECT_EQ(text("sounds_text"), "scene text");
    EXPECT_EQ(sceneSlot[0]->text, "scene text");
    EXPECT_TRUE(log.contains("local_de has no text for"));
}

TEST_F(LokalizacijaTest, AShortFileFillsWhatItHasAndTheRestKeepTheirTexts) {
    // Children 0 to 19 exist. "hint" takes the last of them, while "TextYes" would need child 25
    // and keeps its text.
    assets.write("Lokalizacija/local_it.xml", languageFile("it", 20));
    open("GalleryPage", "local_it");
    EXPECT_EQ(text("edges"), "it 17");
    EXPECT_EQ(text("TextYes"), "scene text");
    EXPECT_EQ(text("GameName"), "scene text");
    EXPECT_EQ(text("hint"), "it 19");
}

TEST_F(LokalizacijaTest, AMissingLabelStopsTheTextsThere) {
    eng::LogCapture log;
    // Built by hand, because open would create each label of the table. "MoreText" is left out on
    // purpose: "SettingText" comes before it and is filled, while "sounds_text" exists but comes
    // after it and is never reached.
    engine.openScene("GalleryPage", [&](eng::Scene& s) {
        s.create("SettingText").addComponent<eng::TextMesh>().text = "scene text";
        s.create("sounds_text").addComponent<eng::TextMesh>().text = "scene text";
        texts = &s.create("Lokalizacija").addComponent<Lokalizacija>();
    });
    engine.step(frame);
    EXPECT_EQ(engine.find("SettingText")->getComponent<eng::TextMesh>()->text, "EN 2");
    EXPECT_EQ(engine.find("sounds_text")->getComponent<eng::TextMesh>()->text, "scene text");
    EXPECT_TRUE(log.contains("no object \"MoreText\""));
}

TEST_F(LokalizacijaTest, ArabicReadsRightToLeftOnLabelsThatDrawLeftToRight) {
    assets.write("Lokalizacija/local_ar.xml",
                 languageFile("ar", 59, {{25, "نعم"}, {29, "اسحب\\nالقطع"}, {48, "فيسبوك"}}));
    open("GalleryPage", "local_ar");
    EXPECT_EQ(text("TextYes"), "معن");
    // The lines swap, and each one reads backwards.
    EXPECT_EQ(text("view1"), "عطقلا\nبحسا");
    // A label in two slots is turned round once.
    EXPECT_EQ(text("facebookText"), "كوبسيف");
    // The whole string is turned round, Latin letters and digits included: "ar 14" becomes "41
    // ra".
    EXPECT_EQ(sceneSlot[0]->text, "41 ra");
    // In any other scene only the labels the scene gave are turned round.
    engine.openScene("Other", [&](eng::Scene& s) {
        auto& label = s.create("Sign").addComponent<eng::TextMesh>();
        label.text = "abc";
        texts = &s.create("Lokalizacija").addComponent<Lokalizacija>();
        texts->labels.push_back(&label);
    });
    engine.step(frame);
    // The store still holds "local_ar" from the open above. The label's text came from the scene
    // and not from the file, and it is turned round all the same.
    EXPECT_EQ(texts->labels[0]->text, "cba");
}

} // namespace
