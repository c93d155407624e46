/*
 * Checks how catalogues are loaded into the one table of TextManager and how the labels follow it.
 * The fixture points the resource root at a temporary folder, writes two small catalogues there
 * and builds a scene with a manager and two labels. A load replaces the table and then refreshes
 * the labels, and a key without a text is shown as itself. The table is shared through static
 * methods, so it outlasts a scene change. The last test reads the real shipped catalogues, which
 * is why the fixture has to put the resource root back.
 */
#include "localisation/text_manager.h"

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "localisation/tx_loc.h"
#include "platform/files/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/temp_folder.h"
#include "platform/ui/ui.h"

namespace fs = std::filesystem;

namespace {

class TextManagerTest : public ::testing::Test {
  protected:
    TempFolder assets;
    // Taken while the fixture is constructed, before SetUp changes the root. TearDown needs this
    // value, or the shipped catalogues could not be found by tests that run later in the same
    // process.
    fs::path shippedAssets = eng::Resources::root();
    eng::Engine engine;
    eng::Text* label = nullptr;
    eng::TextMesh* worldLabel = nullptr;
    eng::SceneObject* panel = nullptr;

    void SetUp() override {
        eng::Resources::setRoot(assets.path);
        language("local_en", "msgid \"NO VIDEO\"\nmsgstr \"No video now\"\n\n"
                             "msgid \"SKIP\"\nmsgstr \"Skip\"\n\n");
        // French deliberately lacks "SKIP", so a test can tell a replaced table from a merged one.
        language("local_fr", "msgid \"NO VIDEO\"\nmsgstr \"Pas de vidéo\"\n\n");
        engine.openScene("Test", [&](eng::Scene& s) {
            s.create("TextManager").addComponent<TextManager>();
            panel = &s.create("Panel");
            eng::SceneObject& text = panel->addChild("Message");
            label = &text.addComponent<eng::Text>();
            text.addComponent<tx_LOC>().STRING = "NO VIDEO";
            eng::SceneObject& world = panel->addChild("Sign");
            worldLabel = &world.addComponent<eng::TextMesh>();
            auto& loc = world.addComponent<tx_LOC>();
            loc.STRING = "SKIP";
            // The flag goes with the TextMesh on this object. The label on "Message" is an
            // eng::Text and leaves the flag at its default.
            loc.textMeshbool = true;
        });
        engine.step(0.1);
    }
    void TearDown() override { eng::Resources::setRoot(shippedAssets); }

    void language(const std::string& name, const std::string& content) {
        assets.write("Languages/" + name, content);
    }
};

TEST_F(TextManagerTest, WithNoLanguageLoadedEveryKeyComesBack) {
    EXPECT_EQ(TextManager::GetText("NO VIDEO"), "NO VIDEO");
    EXPECT_EQ(TextManager::GetText(""), "");
    // The labels showed their keys when they were enabled.
    EXPECT_EQ(label->text, "NO VIDEO");
    EXPECT_EQ(worldLabel->text, "SKIP");
}

TEST_F(TextManagerTest, ALoadReplacesTheTableAndRefreshesTheLabels) {
    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    EXPECT_EQ(label->text, "No video now");
    EXPECT_EQ(worldLabel->text, "Skip");
    // The second load starts from an empty table and does not add to the English one, as the two
    // labels show.
    ASSERT_TRUE(TextManager::LoadLanguage("local_fr"));
    EXPECT_EQ(label->text, "Pas de vidéo");
    // French has no "SKIP": the key shows, not the English text.
    EXPECT_EQ(worldLabel->text, "SKIP");
    EXPECT_EQ(TextManager::GetText("missing"), "missing");
}

TEST_F(TextManagerTest, AnEmptyTextShowsTheKey) {
    // The file gives the text "x" but ends with one more blank line than the other catalogues. The
    // key is then expected in the table with an empty text, which GetText treats like a missing
    // one.
    language("local_xx", "msgid \"NO VIDEO\"\nmsgstr \"x\"\n\n\n");
    ASSERT_TRUE(TextManager::LoadLanguage("local_xx"));
    EXPECT_EQ(TextManager::loadedTable()->at("NO VIDEO"), "");
    EXPECT_EQ(TextManager::GetText("NO VIDEO"), "NO VIDEO");
}

TEST_F(TextManagerTest, AnAbsentNameDropsTheTableAndAMissingFileKeepsIt) {
    ASSERT_TRUE(TextManager::LoadLanguage("local_fr"));
    // A well-formed name without a file returns false before the old table is touched, so French
    // stays in use.
    EXPECT_FALSE(TextManager::LoadLanguage("local_nowhere"));
    EXPECT_EQ(TextManager::GetText("NO VIDEO"), "Pas de vidéo");
    EXPECT_FALSE(TextManager::LoadLanguage("../../etc/passwd"));
    EXPECT_FALSE(TextManager::LoadLanguage(std::nullopt));
    // There is now no table at all, which differs from an empty one: callers of loadedTable() have
    // to allow for null.
    EXPECT_FALSE((TextManager::loadedTable() != nullptr));
    EXPECT_EQ(TextManager::GetText("NO VIDEO"), "NO VIDEO");
}

TEST_F(TextManagerTest, SetLanguageFallsBackToEnglish) {
    TextManager& manager = *TextManager::instance();
    manager.SetLanguage("local_fr");
    EXPECT_EQ(label->text, "Pas de vidéo");
    // Unlike LoadLanguage, which would keep French for a missing file, SetLanguage goes on to load
    // local_en.
    manager.SetLanguage("local_klingon");
    EXPECT_EQ(label->text, "No video now");
    // Bound to a language button by name.
    EXPECT_TRUE(manager.call("SetLanguage", std::string("local_fr")));
    EXPECT_EQ(label->text, "Pas de vidéo");
}

TEST_F(TextManagerTest, ABrokenFileRaisesKeepsItsFirstEntriesAndRefreshesNothing) {
    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    // The second entry repeats the msgid of the first, and that is the error. The first entry has
    // been read by then and stays.
    language("local_bad", "msgid \"NO VIDEO\"\nmsgstr \"Kein Video\"\n\n"
                          "msgid \"NO VIDEO\"\nmsgstr \"again\"\n\n");
    EXPECT_THROW(TextManager::LoadLanguage("local_bad"), CatalogueError);
    EXPECT_EQ(TextManager::GetText("NO VIDEO"), "Kein Video");
    // The English table was dropped before the error was met, so its "SKIP" is gone as well.
    EXPECT_EQ(TextManager::GetText("SKIP"), "SKIP");
    // The exception leaves the load before the refresh, so the label still shows English while the
    // table already holds "Kein Video".
    EXPECT_EQ(label->text, "No video now");
    // No fallback to English either.
    EXPECT_THROW(TextManager::instance()->SetLanguage("local_bad"), CatalogueError);
    // Had English been loaded after the failure, this would give "Skip".
    EXPECT_EQ(TextManager::GetText("SKIP"), "SKIP");
}

TEST_F(TextManagerTest, OnlyTheFirstInstanceLivesAndSurvivesSceneChanges) {
    TextManager* first = TextManager::instance();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    // The next scene brings a manager of its own. After the change the old one must still be the
    // instance and the new one must be gone.
    engine.registerScene(
        "Next", [](eng::Scene& s) { s.create("AnotherTextManager").addComponent<TextManager>(); });
    engine.loadScene("Next");
    engine.step(0.1);
    EXPECT_EQ(TextManager::instance(), first);
    EXPECT_EQ(engine.findObjectsOfType<TextManager>().size(), 1u);
    EXPECT_NE(engine.find("TextManager"), nullptr);
    // The table lives on too.
    EXPECT_EQ(TextManager::GetText("NO VIDEO"), "No video now");
}

TEST(TextManagerOnDemand, TheLoaderMakesAnInstanceWhenThereIsNone) {
    eng::Engine engine;
    // No manager was put in a scene here. The load fails for want of a name, and yet an instance
    // is there afterwards, on an object called "_LNG".
    EXPECT_FALSE(TextManager::LoadLanguage(std::nullopt));
    ASSERT_NE(TextManager::GetInstance(), nullptr);
    EXPECT_EQ(TextManager::instance(), TextManager::GetInstance());
    EXPECT_NE(engine.find("_LNG"), nullptr);
}

TEST(ShippedLanguages, EveryFileLoadsAndHasEveryEnglishKey) {
    eng::Engine engine;
    const fs::path folder = eng::Resources::root() / "Languages";
    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    // A copy, because each load in the loop below replaces the table that loadedTable() points to.
    const TextTable english = *TextManager::loadedTable();
    ASSERT_FALSE(english.empty());
    for (const char* key : {"WATCH VIDEO", "NO VIDEO", "NO INTERNET CONNECTION",
                            "No INTERNET CONECCTION", "REWARD VIDEO", "SKIP"})
        EXPECT_TRUE(english.count(key)) << key;

    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(folder))
        shipped.insert(entry.path().filename());
    for (const char* name : {"local_en", "local_fr", "local_de", "local_es", "local_it", "local_pt",
                             "local_ru", "local_sr", "local_tr", "local_zh"})
        EXPECT_TRUE(shipped.count(name)) << name << " is missing";

    for (const std::string& name : shipped) {
        SCOPED_TRACE(name);
        // The inner check catches a load that returns false, the outer one a CatalogueError.
        // Either ends the test at the language that SCOPED_TRACE names.
        ASSERT_NO_THROW(ASSERT_TRUE(TextManager::LoadLanguage(name)));
        for (const auto& [key, text] : english) {
            EXPECT_TRUE(TextManager::loadedTable()->count(key)) << key;
            // GetText returns the key for a missing or empty text. A translation spelled exactly
            // like its key fails here too.
            EXPECT_NE(TextManager::GetText(key), key) << key << " has no text";
        }
        // Every English key was found above, so equal sizes mean that the language has no keys of
        // its own.
        EXPECT_EQ(TextManager::loadedTable()->size(), english.size());
    }
}

} // namespace
