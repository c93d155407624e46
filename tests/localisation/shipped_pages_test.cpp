// The language files the game ships: every language has its catalogue and its
// page texts, and the two pages fill every label in every language.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "localisation/languages.h"
#include "localisation/lokalizacija.h"
#include "localisation/page_tables.h"
#include "localisation/text_manager.h"
#include "localisation/tx_loc.h"
#include "platform/files/resources.h"
#include "platform/files/settings_store.h"
#include "platform/files/xml.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "scenes/home_work/home_work.h"
#include "scenes/pages/gallery_page.h"
#include "scenes/pages/game_page.h"

namespace {

// Number of text elements the root of each Lokalizacija file must hold. A text added to or taken
// from the shipped files needs this number changed with it.
constexpr int pageTexts = 59;

TEST(ShippedPages, EveryLanguageHasItsFilesWithTheRootFirst) {
    for (const Language& language : languages) {
        SCOPED_TRACE(language.code);
        EXPECT_TRUE(eng::Resources::loadText("Languages/" + std::string(language.code)));
        auto xml = eng::Resources::loadText("Lokalizacija/" + std::string(language.code));
        ASSERT_TRUE(xml);
        std::string error;
        // Only the first node of the file is taken, so anything that precedes the root element is
        // caught by the kind check below.
        auto first = eng::firstNode(*xml, &error);
        ASSERT_TRUE(first) << error;
        EXPECT_EQ(first->kind, eng::XmlNode::Kind::Element);
        EXPECT_EQ(first->children.size(), static_cast<size_t>(pageTexts));
        for (const eng::XmlNode& text : first->children)
            EXPECT_FALSE(text.text.empty()) << text.name;
    }
}

TEST(ShippedPages, BothPagesFillEveryLabelInEveryLanguage) {
    eng::Screen::setSize(540, 960);
    eng::Engine engine;
    for (const Language& language : languages) {
        const struct {
            const char* name;
            void (*build)(eng::Scene&);
        } pages[] = {{"GamePage", buildGamePage}, {"GalleryPage", buildGalleryPage}};
        for (auto [name, build] : pages) {
            SCOPED_TRACE(std::string(language.code) + " " + name);
            // The language is stored before the page is opened, so that whatever reads it during
            // the build or the first step gets this round's language.
            eng::settings().setString("jezik", std::string(language.code));
            engine.openScene(name, build);
            engine.step(1.0 / 60);
            auto* texts = engine.findObjectOfType<Lokalizacija>();
            ASSERT_NE(texts, nullptr);
            for (const PageSlot& slot : pageTable(name)->slots) {
                // at() throws for a slot beyond the label list, which fails the test instead of
                // reading past the end.
                const auto& label = texts->labels.at(static_cast<size_t>(slot.slot));
                ASSERT_TRUE(label) << slot.slot;
                EXPECT_FALSE(label->text.empty()) << slot.slot;
                // The scene writes each label's object name until a text arrives.
                EXPECT_NE(label->text, label->gameObject().name) << slot.slot;
            }
        }
    }
}

// Walks the object and everything below it, depth first, and adds the key of each tx_LOC. The set
// keeps one copy of a key that several labels share.
void keysBelow(const eng::SceneObject& o, std::set<std::string>& keys) {
    if (auto* label = o.getComponent<tx_LOC>()) keys.insert(label->STRING);
    for (int i = 0; i < o.childCount(); ++i)
        keysBelow(*o.child(i), keys);
}

TEST(ShippedPages, EveryKeyOfTheMainSceneHasAnEnglishText) {
    eng::Screen::setSize(540, 960);
    eng::Engine engine;
    eng::Scene& scene = engine.openScene("HomeWork", buildHomeWork);
    std::set<std::string> keys;
    // A scene can have several roots, and the walk only goes downwards, so it has to start once
    // from each of them.
    for (int i = 0; i < scene.rootCount(); ++i)
        keysBelow(*scene.root(i), keys);
    // Guards the loop below: if the walk found no labels, there would be nothing to compare and
    // the test would pass without checking a key.
    EXPECT_GT(keys.size(), 20u);
    // Every other catalogue has the keys of English (ShippedLanguages).
    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    // Only the presence of the key is checked here, so a key with an empty text would pass.
    for (const std::string& key : keys)
        EXPECT_TRUE(TextManager::loadedTable()->count(key)) << key;
}

} // namespace
