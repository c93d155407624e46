#include "progress/stored_keys.h"

#include "platform/files/settings_store.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

TEST(StoredKeys, NumberedNamesHaveNoSeparator) {
    EXPECT_EQ(perPicture(keys::bestTime, 7), "bestTime7");
    EXPECT_EQ(perPicture(keys::lastDificult, 12), "lastDificult12");
    EXPECT_EQ(perPicture(keys::slika, 41), "slika41");
    EXPECT_EQ(StoredValue(keys::savedTime, 0).name(), "savedTime0");
    EXPECT_EQ(StoredValue(keys::SoundOn).name(), "SoundOn");
    EXPECT_EQ(StoredValue(keys::snimiBool, "musicFlag").name(), "musicFlag");
}

TEST(StoredKeys, EachNameHasOneTypeAndOneEntry) {
    std::set<std::pair<std::string_view, KeyScope>> seen;
    std::map<std::string_view, KeyType> types;
    for (const StoredKey* key : keys::all) {
        EXPECT_TRUE(seen.insert({key->name, key->scope}).second) << key->name;
        const auto [it, fresh] = types.emplace(key->name, key->type);
        EXPECT_EQ(it->second, key->type) << key->name;
    }
}

TEST(StoredKeys, MissingEntriesReadAsTheirDefaults) {
    eng::Engine engine;
    EXPECT_EQ(StoredValue(keys::SoundOn).getInt(), 0);
    EXPECT_EQ(StoredValue(keys::numberOfHints).getInt(), 256);
    EXPECT_EQ(StoredValue(keys::jezik).getString(), "local_en");
    EXPECT_EQ(StoredValue(keys::slidingPreviewX).getFloat(), 0);
    EXPECT_EQ(StoredValue(keys::useRotation, 3).getInt(), 1);
    EXPECT_EQ(StoredValue(keys::player, 3).getInt(), 0);
    EXPECT_EQ(StoredValue(keys::savedTime, 3).getInt(), 0);
    EXPECT_EQ(StoredValue(keys::lastDificult, 3).getString(), "");
    EXPECT_EQ(StoredValue(keys::slika, 7).getString(), keys::locked);
    EXPECT_EQ(StoredValue(keys::snimiBool, "anyFlag").getInt(), 0);
    EXPECT_TRUE(eng::settings().keys().empty()); // reading creates nothing

    StoredValue(keys::slika, 41).setString(std::string(keys::unlocked));
    StoredValue(keys::useRotation, 3).setInt(0);
    EXPECT_EQ(eng::settings().getString("slika41"), "otkljucan");
    EXPECT_EQ(StoredValue(keys::useRotation, 3).getInt(), 0);
    StoredValue(keys::useRotation, 3).erase();
    EXPECT_FALSE(StoredValue(keys::useRotation, 3).exists());
}

TEST(StoredKeys, AKeyUsedAgainstTheIndexFailsLoudly) {
    eng::Engine engine;
    EXPECT_THROW(StoredValue(keys::savedTime, 3).setString("12"), std::logic_error);
    EXPECT_THROW(StoredValue(keys::savedData, 3).getInt(), std::logic_error);
    EXPECT_THROW(StoredValue(keys::SliderValue).setInt(1), std::logic_error);
    EXPECT_THROW(StoredValue{keys::bestTime}, std::logic_error);   // needs the picture
    EXPECT_THROW(StoredValue(keys::SoundOn, 3), std::logic_error); // has none
    EXPECT_THROW(StoredValue(keys::SoundOn, "SoundOn"), std::logic_error);
    EXPECT_TRUE(eng::settings().keys().empty());
}
