#include "progress/stored_keys.h"

#include "platform/files/settings_store.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

TEST(StoredKeys, NumberedNamesHaveNoSeparator) {
    EXPECT_EQ(perPicture(keys::bestTime, 7), "bestTime7");
    EXPECT_EQ(perPicture(keys::lastDificult, 12), "lastDificult12");
    EXPECT_EQ(perPicture(keys::slika, 41), "slika41");
    EXPECT_EQ(StoredValue(keys::savedTime, 0).name(), "savedTime0");
    EXPECT_EQ(StoredValue(keys::SoundOn).name(), "SoundOn");
    EXPECT_EQ(StoredValue(keys::snimiBool, "musicFlag").name(), "musicFlag");
}

namespace {

bool numbered(const StoredKey& key) {
    return key.scope == KeyScope::Picture || key.scope == KeyScope::LockNumber;
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The keys of an index that would share an entry of the store, or one name with two types: each
// a line naming them. A numbered key's entries are its name followed by digits, so another key
// spelled that way ("bestTime7" beside the per-picture "bestTime") lands on one of them.
std::vector<std::string> clashesIn(std::span<const StoredKey* const> index) {
    std::vector<std::string> clashes;
    for (size_t i = 0; i < index.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const StoredKey &a = *index[j], &b = *index[i];
            const std::string names = std::string(a.name) + " / " + std::string(b.name);
            if (a.name == b.name && a.type != b.type)
                clashes.push_back(names + ": one name, two types");
            else if (a.name == b.name && a.scope == b.scope)
                clashes.push_back(names + ": listed twice");
            for (const auto& [prefix, other] : {std::pair{&a, &b}, std::pair{&b, &a}})
                if (numbered(*prefix) && other->scope != KeyScope::Named &&
                    other->name.starts_with(prefix->name) &&
                    allDigits(other->name.substr(prefix->name.size())))
                    clashes.push_back(names + ": one is a numbered entry of the other");
        }
    return clashes;
}

// The game's index with `added` after its own keys, as a new key is added to it.
std::vector<const StoredKey*> indexWith(std::initializer_list<const StoredKey*> added) {
    std::vector<const StoredKey*> index(keys::all.begin(), keys::all.end());
    index.insert(index.end(), added);
    return index;
}

} // namespace

TEST(StoredKeys, EachNameHasOneTypeAndOneEntry) {
    EXPECT_EQ(clashesIn(keys::all), std::vector<std::string>{});
}

// A new key goes in the index; the check above then holds it against every other key.
TEST(StoredKeys, ANewKeyThatSharesAnEntryWithAnotherIsCaught) {
    constexpr StoredKey fresh{"hintsUsed", KeyType::Int, KeyScope::Picture};
    constexpr StoredKey sameEntry{"savedTime", KeyType::Int, KeyScope::Picture};
    constexpr StoredKey otherType{"bestTime", KeyType::String, KeyScope::Picture};
    constexpr StoredKey spelledAsNumbered{"bestTime7", KeyType::Int, KeyScope::Global};
    constexpr StoredKey numberedUnderAnother{"player1", KeyType::Int, KeyScope::Picture};
    constexpr StoredKey sameNameOtherScope{"savedTime", KeyType::Int, KeyScope::Global};
    EXPECT_EQ(clashesIn(indexWith({&fresh})), std::vector<std::string>{});
    EXPECT_EQ(clashesIn(indexWith({&sameEntry})),
              std::vector<std::string>{"savedTime / savedTime: listed twice"});
    EXPECT_EQ(clashesIn(indexWith({&otherType})),
              std::vector<std::string>{"bestTime / bestTime: one name, two types"});
    EXPECT_EQ(
        clashesIn(indexWith({&spelledAsNumbered})),
        std::vector<std::string>{"bestTime / bestTime7: one is a numbered entry of the other"});
    EXPECT_EQ(clashesIn(indexWith({&numberedUnderAnother})),
              std::vector<std::string>{"player / player1: one is a numbered entry of the other"});
    // A global name beside a numbered one of the same spelling has entries of its own, as the
    // slider's "SliderValue" beside "SliderValue" + picture.
    EXPECT_EQ(clashesIn(indexWith({&sameNameOtherScope})), std::vector<std::string>{});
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
    // The default here is 1, so reading back 0 shows that a stored value wins. Erasing then
    // removes the entry instead of storing the default.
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
    // A wrong scope throws while the value is being built, whereas a wrong type throws only at the
    // read or write.
    EXPECT_THROW(StoredValue{keys::bestTime}, std::logic_error);   // needs the picture
    EXPECT_THROW(StoredValue(keys::SoundOn, 3), std::logic_error); // has none
    EXPECT_THROW(StoredValue(keys::SoundOn, "SoundOn"), std::logic_error);
    // The refused writes must fail before they touch the store, leaving no half-made entry.
    EXPECT_TRUE(eng::settings().keys().empty());
}
