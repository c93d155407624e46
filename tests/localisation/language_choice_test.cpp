// The player's one choice of language: the main scene's chooser, clicked as a
// player clicks it, and the first start with the system's locale.
#include "localisation/language_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "flow/main_menu_control.h"
#include "localisation/jezici.h"
#include "localisation/languages.h"
#include "localisation/text_manager.h"
#include "platform/audio/audio.h"
#include "platform/files/settings_store.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/temp_folder.h"
#include "platform/ui/ui.h"
#include "scenes/home_work/home_work.h"

namespace {

// Opens the main scene on a temporary settings store and checks that a language reaches both the
// visible texts and the two stored keys, "Wjezik" with its index and "jezik" with its code. The
// locale and any stored choice have to be in place before the scene opens, because the first
// language is settled while it starts. After that the tests click buttons and read labels by their
// paths in the scene. The last test leaves the scene out and checks the lookups by locale name and
// by code.
constexpr double frame = 1.0 / 60;

// Sets the locale variables for one test and puts them back.
struct Locale {
    // LC_ALL is removed because it would outrank both LC_MESSAGES and LANG. The other three are
    // set even when the argument is empty, and an empty value counts as not set.
    explicit Locale(const char* lang, const char* messages = "", const char* language = "") {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
        unsetenv("LC_ALL");
        setenv("LC_MESSAGES", messages, 1);
        setenv("LANG", lang, 1);
        setenv("LANGUAGE", language, 1);
    }
    // All four are removed first: a variable that did not exist before is not in `saved` and would
    // otherwise keep the test's value.
    ~Locale() {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            unsetenv(name);
        for (const auto& [name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
    }
    // Copies of names and values, since the pointers from getenv need not survive the setenv calls
    // that follow.
    std::vector<std::pair<std::string, std::string>> saved;
};

class LanguageChoiceTest : public ::testing::Test {
  protected:
    TempFolder folder;
    eng::Engine engine;

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        eng::setAudioBackend(std::make_unique<eng::NullAudio>());
        engine.setSettings(eng::SettingsStore::open(folder / "settings.db"));
    }
    // The backend is set through a free function and not on the engine, so it would otherwise
    // outlast the test.
    void TearDown() override { eng::setAudioBackend(nullptr); }

    // Steps a few frames, so that work the scene does in its first frames is over before a test
    // reads it.
    void open() {
        engine.openScene("HomeWork", buildHomeWork);
        for (int i = 0; i < 3; ++i)
            engine.step(frame);
    }
    // The assertion leaves only this helper, so after a wrong path the calling test still runs on.
    // The step at the end lets the click take effect before the next read.
    void click(const std::string& path) {
        eng::SceneObject* o = engine.find(path);
        ASSERT_NE(o, nullptr) << path;
        o->getComponent<eng::Button>()->click();
        engine.step(frame);
    }
    // A missing object yields a text such as "(no MenuCanvas/x)", so the failed comparison names
    // the path instead of crashing on a null pointer.
    std::string shown(const std::string& path) {
        eng::SceneObject* o = engine.find(path);
        return o ? o->getComponent<eng::Text>()->text : "(no " + path + ")";
    }
    // The store's file as a crash now would leave it; nothing may wait for a later flush.
    std::unique_ptr<eng::SettingsStore> flushed() {
        EXPECT_FALSE(eng::settings().hasPending());
        return eng::SettingsStore::open(folder / "settings.db");
    }
};

TEST_F(LanguageChoiceTest, TheFirstStartFollowsTheSystemLocaleAndStoresIt) {
    const struct {
        const char* lang;
        const char* messages;
        const char* language;
        int index;
        const char* title;
    } cases[] = {
        {"ru_RU.UTF-8", "", "", 6, "Выберите картинку"},
        {"en_GB.UTF-8", "de_AT.UTF-8", "", 2, "Wähle ein Bild"}, // LC_MESSAGES comes first
        {"xx_XX.UTF-8", "", "", 0, "Choose a picture"},          // a language the game lacks
        {"C", "", "", 0, "Choose a picture"},
        // LANGUAGE before them all: the first of its list that the game has.
        {"en_GB.UTF-8", "ru_RU.UTF-8", "gd:de_AT:fr", 2, "Wähle ein Bild"},
        {"ru_RU.UTF-8", "", "gd:xx", 6, "Выберите картинку"}, // none of it: the locale
        {"C", "", "de", 0, "Choose a picture"},               // as gettext: not in the "C" locale
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.language);
        // Makes each case a first start. The case before has stored its language, and a stored
        // choice would win over the locale.
        eng::settings().deleteAll();
        eng::settings().flush();
        // Lives for one round, so the next case starts again from the real environment.
        Locale locale(c.lang, c.messages, c.language);
        open();
        EXPECT_EQ(shown("MenuCanvas/imgSelection/Header/Title"), c.title);
        EXPECT_EQ(shown("MenuCanvas/downMenu/LanguageButton/Label"),
                  languages[static_cast<size_t>(c.index)].ownName);
        auto store = flushed();
        // The default of -1 tells a missing key from English, which is stored as 0.
        EXPECT_EQ(store->getInt("Wjezik", -1), c.index);
        EXPECT_EQ(store->getString("jezik"), languages[static_cast<size_t>(c.index)].code);
    }
}

TEST_F(LanguageChoiceTest, AStoredChoiceWinsOverTheLocale) {
    // Index and code are stored together and name the same language, as a choice made in the game
    // leaves them.
    eng::settings().setInt("Wjezik", 13);
    eng::settings().setString("jezik", "local_tr");
    Locale locale("fr_FR.UTF-8");
    open();
    EXPECT_EQ(shown("MenuCanvas/imgSelection/Header/Title"), "Bir resim seç");
    // Asks TextManager directly and not a label, since its texts have to follow the stored choice
    // too.
    EXPECT_EQ(TextManager::GetText("START"), "Başla");
    EXPECT_EQ(eng::settings().getInt("Wjezik"), 13);
}

TEST_F(LanguageChoiceTest, ChoosingALanguageChangesTheTextsAtOnceAndKeepsAllThreeChoices) {
    Locale locale("en_US.UTF-8");
    open();
    // The panel can be found only between the click that opens it and the one on CloseButton at
    // the end.
    EXPECT_FALSE(engine.find("MenuCanvas/languagePanel"));
    click("MenuCanvas/downMenu/LanguageButton");
    ASSERT_TRUE(engine.find("MenuCanvas/languagePanel"));
    EXPECT_EQ(shown("MenuCanvas/languagePanel/Card/Title"), "Language");
    // An entry is named by the language's code and shows the language's own name, here while the
    // scene itself is in English.
    EXPECT_EQ(shown("MenuCanvas/languagePanel/Card/local_ja/Label"), "日本語");

    click("MenuCanvas/languagePanel/Card/local_de");
    EXPECT_EQ(shown("MenuCanvas/languagePanel/Card/Title"), "Sprache");
    EXPECT_EQ(shown("MenuCanvas/imgSelection/Header/Title"), "Wähle ein Bild");
    EXPECT_EQ(shown("MenuCanvas/downMenu/LanguageButton/Label"), "Deutsch");
    auto* choice = engine.findObjectOfType<LanguageChoice>();
    // The mark has to move: German gets the chosen sprite, and English, chosen until now, gets the
    // plain one back.
    EXPECT_EQ(
        engine.find("MenuCanvas/languagePanel/Card/local_de")->getComponent<eng::Image>()->sprite,
        choice->chosenSprite);
    EXPECT_EQ(
        engine.find("MenuCanvas/languagePanel/Card/local_en")->getComponent<eng::Image>()->sprite,
        choice->plainSprite);
    {
        // The block closes this second store before the next click makes the game write to the
        // same file.
        auto store = flushed();
        EXPECT_EQ(store->getInt("Wjezik"), 2);
        EXPECT_EQ(store->getString("jezik"), "local_de");
    }

    // A picture language: the catalogue and the page texts follow it too.
    click("MenuCanvas/languagePanel/Card/local_ar");
    EXPECT_EQ(shown("MenuCanvas/imgSelection/Header/Title"), "اختر صورة");
    EXPECT_EQ(eng::settings().getString("jezik"), "local_ar");
    EXPECT_EQ(eng::settings().getInt("Wjezik"), 15);

    click("MenuCanvas/languagePanel/Card/CloseButton");
    EXPECT_FALSE(engine.find("MenuCanvas/languagePanel"));
}

TEST_F(LanguageChoiceTest, AnIndexOutsideTheLanguagesChangesNothing) {
    Locale locale("en_US.UTF-8");
    open();
    auto* choice = engine.findObjectOfType<LanguageChoice>();
    // One index past the end and one before the start. The call still answers true, so its result
    // does not tell whether a language was applied.
    for (int n : {25, -1}) {
        EXPECT_TRUE(choice->call("Choose", n));
        EXPECT_EQ(eng::settings().getInt("Wjezik"), 0);
        EXPECT_EQ(shown("MenuCanvas/imgSelection/Header/Title"), "Choose a picture");
    }
}

TEST(Languages, ALocaleNameFindsItsLanguage) {
    const struct {
        const char* locale;
        int index; // -1: none
    } cases[] = {
        {"fr_FR.UTF-8", 1}, {"pt_BR", 5},        {"sr_RS@latin", 11},  {"hr_HR.UTF-8", 12},
        {"bs_BA", 12},      {"sv_SE.UTF-8", 9},  {"zh_CN.GB2312", 14}, {"ar_EG.UTF-8", 15},
        {"hi_IN", 19},      {"ms_MY", 24},       {"EL_GR", 20},        {"de", 2},
        {"C", -1},          {"POSIX", -1},       {"C.UTF-8", -1},      {"", -1},
        {"xx_YY", -1},      {"nb_NO.UTF-8", -1},
    };
    // Encoding and modifier play no part: "zh_CN.GB2312" gives 14 and "sr_RS@latin" gives 11.
    // Capitals do not matter either, as "EL_GR" gives 20. Two locales may share a language, as
    // "hr_HR.UTF-8" and "bs_BA" both give 12.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        auto language = languageForLocale(c.locale);
        EXPECT_EQ(language ? language->index : -1, c.index);
    }
    // Other code uses a language's index as its position in the table, so each row must stand at
    // its own index. The codes must differ as well: of two rows with the same code, the lookup
    // could find only one.
    for (int i = 0; i < languageCount; ++i) {
        EXPECT_EQ(languages[static_cast<size_t>(i)].index, i);
        EXPECT_EQ(languageWithCode(languages[static_cast<size_t>(i)].code)->index, i);
    }
}

} // namespace
