/*
 * Checks how a slider value becomes a piece count, a pattern picture and a line colour, and what
 * that change does to the settings store. Tests move the slider or call the script directly, then
 * read the outcome from choices, the count text, the images and the stored entries. The recordKept
 * flag splits the storing tests: with it a change is written under the plain keys, without it the
 * entries ending in the picture's number are deleted. The piece style is read when the script
 * runs, so a test that changes it must call OnValueChange afterwards.
 */
#include "flow/slider_script.h"
#include "platform/base/log.h"
#include "platform/temp_folder.h"
#include "slider_fixture.h"

namespace {

struct Row {
    float value;
    int pieces;
    // Number that ends the picture's name, as in quad5 or classic5.
    int pattern;
    const char* line; // nullptr: the line colour stays as it was
};

// Each row's lower bound is inclusive: 19.9 still gives 16 pieces and 20 already gives 25. Values
// beyond the last bound, such as 1000, stay at 256.
TEST_F(SliderTest, EveryRowOfTheCountTableAtItsBounds) {
    const Row rows[] = {
        {11.9f, 9, 0, nullptr},    {12, 16, 1, nullptr},      {19.9f, 16, 1, nullptr},
        {20, 25, 2, "line0"},      {29.9f, 25, 2, "line0"},   {30, 49, 3, "line0"},
        {56.9f, 49, 3, "line0"},   {57, 81, 4, "line1"},      {90.9f, 81, 4, "line1"},
        {91, 121, 5, "line2"},     {131.9f, 121, 5, "line2"}, {132, 144, 6, "line2"},
        {154.9f, 144, 6, "line2"}, {155, 196, 7, "line4"},    {209.9f, 196, 7, "line4"},
        {210, 256, 8, "line4"},    {1000, 256, 8, "line4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        // A fresh marker for each row shows whether the line colour was touched; otherwise the
        // picture left by the row before could pass for a new one.
        lineImage->sprite = sprite("before");
        slider->setValue(row.value);
        EXPECT_EQ(choices.pieces, row.pieces);
        EXPECT_EQ(count->text, std::to_string(row.pieces));
        EXPECT_EQ(nameOf(*mask), "quad" + std::to_string(row.pattern));
        EXPECT_EQ(nameOf(*lineImage), row.line ? row.line : "before");
    }
}

TEST_F(SliderTest, SwitchingTheStyleKeepsTheCountAndSwapsThePattern) {
    // 100 lies between 91 and 132, so it chooses 121 pieces and pattern 5.
    slider->setValue(100);
    ASSERT_EQ(nameOf(*mask), "quad5");

    choices.style = PieceStyle::Dovetail;
    script->OnValueChange();
    EXPECT_EQ(choices.pieces, 121);
    EXPECT_EQ(nameOf(*mask), "classic5");

    choices.style = PieceStyle::Round;
    script->OnValueChange();
    EXPECT_EQ(nameOf(*mask), "quad5");
}

TEST_F(SliderTest, WithoutSaveAChangeDeletesThePicturesEntriesAndWritesNothing) {
    eng::settings().setFloat("SliderValue7", 40);
    eng::settings().setInt("BojaLinije7", 2);
    // An entry of another picture, which has to survive the deletion.
    eng::settings().setFloat("SliderValue3", 40);
    namedBoja->sprite = sprite("kept");

    slider->setValue(60);

    EXPECT_FALSE(eng::settings().hasKey("SliderValue7"));
    EXPECT_FALSE(eng::settings().hasKey("BojaLinije7"));
    EXPECT_TRUE(eng::settings().hasKey("SliderValue3"));
    EXPECT_FALSE(eng::settings().hasKey("SliderValue"));
    EXPECT_FALSE(eng::settings().hasKey("BojaLinije"));
    EXPECT_EQ(nameOf(*namedBoja), "kept");
}

TEST_F(SliderTest, WithSaveEveryChangeIsWrittenAndFlushed) {
    TempFolder folder;
    // A store on a real file, so that the test can look at what reached the disk.
    engine.setSettings(eng::SettingsStore::open(folder / "settings.db"));
    choices.recordKept = true;
    eng::settings().setFloat("SliderValue7", 40);

    // 60 falls in the row of line1 and 14 in a row without a line colour, yet both have to write 0
    // for BojaLinije.
    for (float value : {60.f, 14.f}) {
        SCOPED_TRACE(value);
        slider->setValue(value);
        // A second store opened on the same file sees only what was flushed. The fallback of -1
        // tells a missing entry from a stored 0.
        auto onDisk = eng::SettingsStore::open(folder / "settings.db");
        EXPECT_FLOAT_EQ(onDisk->getFloat("SliderValue", -1), value);
        EXPECT_TRUE(onDisk->hasKey("BojaLinije"));
        EXPECT_EQ(onDisk->getInt("BojaLinije", -1), 0);
        // The object named "boja" shows the first line colour.
        EXPECT_EQ(nameOf(*namedBoja), "line0");
    }
    EXPECT_TRUE(eng::settings().hasKey("SliderValue7"));
}

TEST_F(SliderTest, WithSaveAMissingBojaObjectIsReported) {
    choices.recordKept = true;
    // The script looks for boja among active objects, so switching it off is enough to make the
    // search fail.
    namedBoja->gameObject().setActive(false);
    eng::LogCapture log;
    slider->setValue(60);
    EXPECT_TRUE(log.contains("no active object \"boja\""));
    EXPECT_EQ(choices.pieces, 81); // the count was already chosen
    // The search comes after the count is chosen and before the value is stored, so a failure
    // leaves the new count without a stored value.
    EXPECT_FALSE(eng::settings().hasKey("SliderValue"));
}

TEST_F(SliderTest, DontSaveDeletesThePicturesEntriesOnlyWithoutSave) {
    auto seed = [] {
        eng::settings().setFloat("SliderValue7", 40);
        eng::settings().setInt("BojaLinije7", 2);
    };
    // Seeded once: the entries must outlive the first DontSave for the second to have something to
    // delete.
    seed();
    choices.recordKept = true;
    script->DontSave();
    EXPECT_TRUE(eng::settings().hasKey("SliderValue7"));
    EXPECT_TRUE(eng::settings().hasKey("BojaLinije7"));

    choices.recordKept = false;
    script->DontSave();
    EXPECT_FALSE(eng::settings().hasKey("SliderValue7"));
    EXPECT_FALSE(eng::settings().hasKey("BojaLinije7"));
}

// Opening the difficulty panel resets the count to 9 and then sets the value
// 12; when the slider already stood at 12 the count must still follow it.
TEST_F(SliderTest, SetSliderValueAlwaysLeavesTheCountOfTheSlider) {
    script->SetSliderValue(12);
    EXPECT_EQ(choices.pieces, 16);

    // Changes the count behind the slider's back. The slider already stands at 12, so setting 12
    // again moves nothing, and the script has to work out the count regardless.
    choices.pieces = 9;
    script->SetSliderValue(12);
    EXPECT_EQ(slider->value(), 12);
    EXPECT_EQ(choices.pieces, 16);
    EXPECT_EQ(count->text, "16");
}

} // namespace
