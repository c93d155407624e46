// The language choice by index, driven as the scene drives it: operations
// called by name, frames stepped with a fixed clock, the store read back.
#include "localisation/jezici.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "localisation/jezici_texts.h"
#include "platform/files/settings_store.h"
#include "platform/render/renderers.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/temp_folder.h"
#include "platform/ui/ui.h"

namespace {

// Checks how a language index, given or stored, turns into label texts and a picture on the board.
// The fixture builds one scene with the component, its labels and a board, and the tests read the
// labels, the name of the board's texture and the settings store in a temporary folder. Time
// passes only by stepping the engine, so a picture that comes late is tested by counting frames.
// The last test needs no scene and reads the table of texts directly.
constexpr double frame = 1.0 / 60;

class JeziciTest : public ::testing::Test {
  protected:
    TempFolder folder;
    eng::Engine engine;
    Jezici* jezici = nullptr;
    std::vector<eng::TextMesh*> labels;
    // The board's renderer gets this same material, so a texture set on the board can be read
    // here.
    std::shared_ptr<eng::Material> board = std::make_shared<eng::Material>();

    void SetUp() override {
        engine.setSettings(eng::SettingsStore::open(folder / "settings.db"));
        engine.openScene("Test", [&](eng::Scene& s) {
            eng::SceneObject& o = s.create("Jezici");
            jezici = &o.addComponent<Jezici>();
            for (int slot = 0; slot < jeziciSlots; ++slot) {
                auto& label =
                    o.addChild("Prevod" + std::to_string(slot)).addComponent<eng::TextMesh>();
                // Marks a label that no language has touched. The test with indices out of range
                // expects these texts to stand, so opening the scene must not apply a language by
                // itself.
                label.text = "before " + std::to_string(slot);
                labels.push_back(&label);
                jezici->boardLabels.push_back(&label);
            }
            eng::SceneObject& picture = o.addChild("Board");
            picture.addComponent<eng::MeshRenderer>().sharedMaterial = board;
            jezici->pictureBoards.push_back(&picture);
        });
        engine.step(frame);
    }

    // "none" means no texture at all, which keeps it apart from the texture whose name is "empty".
    std::string picture() const { return board->mainTexture ? board->mainTexture->name : "none"; }
    void wait(double seconds) {
        // Rounds to whole frames: 0.05 seconds are 3 frames and 0.5 are 30. Without the added
        // half, a quotient just under 3 would be cut down to 2.
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5); ++i)
            engine.step(frame);
    }
    std::string text(int slot) const { return labels[static_cast<size_t>(slot)]->text; }
};

TEST_F(JeziciTest, WithNothingStoredUpdateJezikaAppliesEnglish) {
    ASSERT_TRUE(jezici->call("UpdateJezika"));
    EXPECT_EQ(jezici->language, 0);
    const char* english[] = {
        "NO",          "YES",           "Quit...Are you sure?", "Quit...Are you sure?",
        "LANGUAGE",    "LEVEL  : EASY", "LEVEL  : MEDIUM",      "LEVEL  : HARD",
        "MUSIC  : ON", "MUSIC  : OFF",  "LEVEL  : VERY EASY",   "LEVEL  : VERY HARD"};
    for (int slot = 0; slot < jeziciSlots; ++slot)
        EXPECT_EQ(text(slot), english[slot]) << slot;
    EXPECT_EQ(picture(), "empty");
    // Falling back to English is not a choice by the player, so it must leave no trace in the
    // store.
    EXPECT_FALSE(eng::settings().hasKey("Wjezik"));
}

TEST_F(JeziciTest, AnIndexOutsideTheLanguagesShowsTheEmptyPictureAndKeepsTheTexts) {
    for (int n : {25, -1, 1000}) {
        SCOPED_TRACE(n);
        // Cleared in each round, so that "empty" has to come from this call and not from the one
        // before.
        board->mainTexture.reset();
        jezici->Lokalizuj(n);
        EXPECT_EQ(picture(), "empty");
        // Thirty frames, well past the delay of a picture language, so a picture that came late
        // would be caught.
        wait(0.5);
        EXPECT_EQ(picture(), "empty");
        EXPECT_EQ(text(0), "before 0");
        EXPECT_EQ(text(11), "before 11");
    }
    // A stored index outside 0..24 is applied the same way at start.
    eng::settings().setInt("Wjezik", 30);
    jezici->UpdateJezika();
    // The number is kept as it was stored and not replaced by 0; the labels simply stay as they
    // were.
    EXPECT_EQ(jezici->language, 30);
    EXPECT_EQ(text(4), "before 4");
}

TEST_F(JeziciTest, APictureLanguageEmptiesTheLabelsAtOnceAndShowsItsPictureLater) {
    const struct {
        int language;
        const char* picture;
    } cases[] = {{15, "1"}, {19, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Puts English on the labels first, so that in both rounds there is text whose
        // disappearance can be seen.
        jezici->Lokalizuj(0);
        jezici->Lokalizuj(c.language);
        for (int slot = 0; slot < jeziciSlots; ++slot)
            EXPECT_EQ(text(slot), "");
        EXPECT_EQ(picture(), "empty");
        // After three frames the picture must still be missing and after six it must be there,
        // which puts the delay between 0.05 and 0.1 seconds.
        wait(0.05);
        EXPECT_EQ(picture(), "empty");
        wait(0.05);
        EXPECT_EQ(picture(), c.picture);
    }
    // A text language afterwards takes the picture away again.
    jezici->Lokalizuj(2);
    EXPECT_EQ(picture(), "empty");
    EXPECT_EQ(text(1), "JA");
}

TEST_F(JeziciTest, SnimiJezikStoresTheChoiceAndFlushesIt) {
    ASSERT_TRUE(jezici->call("SnimiJezik", 6));
    EXPECT_EQ(jezici->language, 6);
    EXPECT_EQ(jezici->languageToApply, 6);
    EXPECT_EQ(text(4), "Язык:рус.");
    // Nothing is left for a later flush: a crash now keeps the choice.
    EXPECT_FALSE(eng::settings().hasPending());
    // A second store opened on the same file sees what was written to disk, not what the engine's
    // store holds in memory.
    EXPECT_EQ(eng::SettingsStore::open(folder / "settings.db")->getInt("Wjezik"), 6);
    // English goes on the labels in between, so the Russian text below has to come from
    // UpdateJezika applying the choice again.
    jezici->Lokalizuj(0);
    jezici->UpdateJezika();
    EXPECT_EQ(text(4), "Язык:рус.");
}

// A message reaches Lokalizuj as it reaches the other operations, with the index as its text;
// it applies the language without storing it.
TEST_F(JeziciTest, LokalizujAnswersAMessage) {
    ASSERT_TRUE(engine.sendMessage("Jezici", "Lokalizuj", std::string("6")));
    EXPECT_EQ(text(4), "Язык:рус.");
    // A sent message has done its work when the call returns; the posted one is checked only after
    // a frame has been stepped.
    engine.postMessage("Jezici", "Lokalizuj", "15");
    engine.step(frame);
    EXPECT_EQ(text(4), "");
    wait(0.2);
    EXPECT_EQ(picture(), "1");
    EXPECT_FALSE(eng::settings().hasKey("Wjezik"));
}

TEST_F(JeziciTest, UcitajBoolIsTrueOnlyForAStoredOne) {
    const struct {
        const char* stored;
        int value;
        bool expected;
    } cases[] = {{nullptr, 0, false},
                 {"flag", 1, true},
                 {"flag", 0, false},
                 {"flag", 2, false},
                 {"flag", -1, false}};
    for (const auto& c : cases) {
        // Removes the value of the round before. The first case stores nothing, so it asks for a
        // key that does not exist.
        eng::settings().deleteKey("flag");
        if (c.stored) eng::settings().setInt(c.stored, c.value);
        EXPECT_EQ(Jezici::UcitajBool("flag"), c.expected) << c.value;
    }
    Jezici::SnimiBool("other", true);
    // The default of -5 tells a stored 0 from a missing key, which matters for the false case
    // below.
    EXPECT_EQ(eng::settings().getInt("other", -5), 1);
    Jezici::SnimiBool("other", false);
    EXPECT_EQ(eng::settings().getInt("other", -5), 0);
}

TEST(JeziciTexts, TheTellingCellsStandAsWritten) {
    const struct {
        int language, slot;
        const char* text;
    } cells[] = {
        {1, 2, "Quittez...Etes Vous Sûr?"},
        {2, 2, "Beenden... bist du sicher?"},
        {6, 2, "Выйти...Вы уверены?"},
        {14, 2, "您是否确定要退出？"},
        {18, 2, "本当に終了しますか？"},
        {6, 4, "Язык:рус."},
        {13, 4, "Dil:Tur"},
        {24, 4, "Bahasa : My"},
        {11, 8, "Muzika: Ukljuceno"},
        {11, 9, "Muzika: Iskljuceno"},
        {12, 8, "Glazba:Ukljuceno"},
        {12, 9, "Glazba:Iskljuceno"},
        {0, 5, "LEVEL  : EASY"},
        {0, 8, "MUSIC  : ON"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        // Fatal on purpose, as the next line dereferences the row.
        ASSERT_NE(jeziciRow(c.language), nullptr);
        EXPECT_EQ((*jeziciRow(c.language))[static_cast<size_t>(c.slot)], c.text);
    }
    // Languages 11 and 12 share their texts except for the two music lines, slots 8 and 9, whose
    // different wording stands in the cells above.
    for (int slot = 0; slot < jeziciSlots; ++slot) {
        const auto s = static_cast<size_t>(slot);
        if (slot != 8 && slot != 9) {
            EXPECT_EQ((*jeziciRow(11))[s], (*jeziciRow(12))[s]) << slot;
        }
    }
    // These five slots are the level lines, which language 22 has in English.
    for (int slot : {5, 6, 7, 10, 11}) {
        const auto s = static_cast<size_t>(slot);
        EXPECT_EQ((*jeziciRow(22))[s], (*jeziciRow(0))[s]) << slot;
    }
    // 15 and 19 are the picture languages: they have no row, so a caller must check for null. The
    // other indices from 0 to 24 need a text in each slot.
    for (int n = 0; n < 25; ++n) {
        if (n == 15 || n == 19) {
            EXPECT_EQ(jeziciRow(n), nullptr);
            continue;
        }
        ASSERT_NE(jeziciRow(n), nullptr) << n;
        for (std::string_view cell : *jeziciRow(n))
            EXPECT_FALSE(cell.empty()) << n;
    }
}

} // namespace
