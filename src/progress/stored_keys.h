#pragma once
// Every key the game keeps in the settings store, with its type and the value
// a missing key reads as. Readers and writers name keys only through this
// index, so a key's spelling, type and default live in one place.
#include <array>
#include <string>
#include <string_view>

enum class KeyType { Int, Float, String };

enum class KeyScope {
    Global,          // the name alone
    Picture,         // name + picture index ("bestTime7")
    LockNumber,      // name + lock number, the picture index plus 1 ("slika7" for picture 6)
    Named,           // the caller gives the whole name (SnimiBool / UcitajBool)
    PictureAndCount, // name + picture index + "x" + piece count ("bestTimeAt7x49")
};

struct StoredKey {
    std::string_view name; // the key, or the prefix of a numbered key
    KeyType type;
    KeyScope scope;
    int intDefault = 0;
    float floatDefault = 0;
    std::string_view stringDefault = {};
};

namespace keys {

// Music: 1 on, any other value off.
inline constexpr StoredKey SoundOn{"SoundOn", KeyType::Int, KeyScope::Global};
// Sound effects: 0 on, any other value off.
inline constexpr StoredKey EffectsOn{"EffectsOn", KeyType::Int, KeyScope::Global};
// Launch counter of the rating prompt.
inline constexpr StoredKey brUlaza{"brUlaza", KeyType::Int, KeyScope::Global};
// 1 once the player chose to rate the game; never read.
inline constexpr StoredKey rated{"rated", KeyType::Int, KeyScope::Global};
// 1 once the player refused the rating prompt for good; never read.
inline constexpr StoredKey dontRateEver{"dontRateEver", KeyType::Int, KeyScope::Global};
// The hint count, created with 256 at the first start.
inline constexpr StoredKey numberOfHints{"numberOfHints", KeyType::Int, KeyScope::Global, 256};
// The chosen play-screen backdrop.
inline constexpr StoredKey currentBgID{"currentBgID", KeyType::Int, KeyScope::Global};
// The difficulty slider's last value; never read.
inline constexpr StoredKey SliderValue{"SliderValue", KeyType::Float, KeyScope::Global};
// Always 0 when written; never read.
inline constexpr StoredKey BojaLinije{"BojaLinije", KeyType::Int, KeyScope::Global};
// Where the sliding preview panel was last hidden; 0 on an axis means no place stored.
inline constexpr StoredKey slidingPreviewX{"slidingPreviewX", KeyType::Float, KeyScope::Global};
inline constexpr StoredKey slidingPreviewY{"slidingPreviewY", KeyType::Float, KeyScope::Global};
// The chosen language index 0 to 24; absent until the player first chooses.
inline constexpr StoredKey Wjezik{"Wjezik", KeyType::Int, KeyScope::Global};
// Language code of the XML texts; nothing writes it.
inline constexpr StoredKey jezik{"jezik", KeyType::String, KeyScope::Global, 0, 0, "local_en"};
// Any flag stored by SnimiBool: 1 true, 0 false.
inline constexpr StoredKey snimiBool{"", KeyType::Int, KeyScope::Named};

// The piece list of the puzzle in progress; its presence means a saved puzzle.
inline constexpr StoredKey lastDificult{"lastDificult", KeyType::String, KeyScope::Picture};
// Progress text of the saved puzzle: placed "/" total.
inline constexpr StoredKey savedData{"savedData", KeyType::String, KeyScope::Picture};
// Seconds on the game clock of the saved puzzle.
inline constexpr StoredKey savedTime{"savedTime", KeyType::Int, KeyScope::Picture};
// Which board wrote the piece list: 1 the jigsaw board, 0 the square board.
inline constexpr StoredKey player{"player", KeyType::Int, KeyScope::Picture};
// The square board's puzzle in progress, kept apart from the classic board's: its piece list
// (same grammar, pieces named "1".."n²") and its clock in seconds.
inline constexpr StoredKey lastDificultQuad{"lastDificultQuad", KeyType::String, KeyScope::Picture};
inline constexpr StoredKey savedTimeQuad{"savedTimeQuad", KeyType::Int, KeyScope::Picture};
// The view over the table of the saved puzzle, the jigsaw board's and the square board's: half
// the height it shows and its middle, in world units ("12.5 -3.25 4").
inline constexpr StoredKey savedView{"savedView", KeyType::String, KeyScope::Picture};
inline constexpr StoredKey savedViewQuad{"savedViewQuad", KeyType::String, KeyScope::Picture};
// The square board's best time in whole seconds and its check mark (1 once completed), apart
// from the jigsaw board's, which the gallery shows.
inline constexpr StoredKey bestTimeQuad{"bestTimeQuad", KeyType::Int, KeyScope::Picture};
inline constexpr StoredKey checkCheckMarkQuad{"checkCheckMarkQuad", KeyType::Int,
                                              KeyScope::Picture};
// 0 = pieces are rotated, 1 = not rotated.
inline constexpr StoredKey useRotation{"useRotation", KeyType::Int, KeyScope::Picture, 1};
// Best completion time in whole seconds; absent until the picture is first completed.
inline constexpr StoredKey bestTime{"bestTime", KeyType::Int, KeyScope::Picture};
// 1 once the picture was completed.
inline constexpr StoredKey checkCheckMark{"checkCheckMark", KeyType::Int, KeyScope::Picture};
// Lock of a lockable picture, by lock number (the own picture also uses 41).
inline constexpr StoredKey slika{"slika", KeyType::String, KeyScope::LockNumber, 0, 0, "zakljucan"};
inline constexpr std::string_view locked = "zakljucan";
inline constexpr std::string_view unlocked = "otkljucan";
// The slider's entries with a picture suffix: never written, only deleted.
inline constexpr StoredKey SliderValueOfPicture{"SliderValue", KeyType::Float, KeyScope::Picture};
inline constexpr StoredKey BojaLinijeOfPicture{"BojaLinije", KeyType::Int, KeyScope::Picture};
// The code of the saved puzzle ("7KQ2-MXR4-D9B0"), written with its piece list: a continued
// puzzle shows the code it was started from. Absent for a puzzle no code names.
inline constexpr StoredKey puzzleCode{"puzzleCode", KeyType::String, KeyScope::Picture};
// A damaged piece list moved aside so the picture offers a new game; kept for
// a bug report, never read by the game.
inline constexpr StoredKey unreadableRecord{"unreadableRecord", KeyType::String, KeyScope::Picture};

// Addresses of outside pages, as settings so a packager or a player can point them elsewhere.
// The menus' links: the maker's page on a social network, a second page of the maker there, the
// privacy policy, and the maker's developer page in the app store.
inline constexpr StoredKey socialPageAddress{"socialPageAddress",
                                             KeyType::String,
                                             KeyScope::Global,
                                             0,
                                             0,
                                             "https://jigsaw-puzzle.example.org/social"};
inline constexpr StoredKey secondSocialPageAddress{
    "secondSocialPageAddress",
    KeyType::String,
    KeyScope::Global,
    0,
    0,
    "https://jigsaw-puzzle.example.org/social/puzzles"};
inline constexpr StoredKey privacyPolicyAddress{"privacyPolicyAddress",
                                                KeyType::String,
                                                KeyScope::Global,
                                                0,
                                                0,
                                                "https://jigsaw-puzzle.example.org/privacy"};
inline constexpr StoredKey developerPageAddress{"developerPageAddress",
                                                KeyType::String,
                                                KeyScope::Global,
                                                0,
                                                0,
                                                "https://jigsaw-puzzle.example.org/games"};
// The store page of the maker's other app number n (0 to 11): "otherAppAddress" + n. Without an
// entry the developer page opens.
inline constexpr StoredKey otherAppAddress{"otherAppAddress", KeyType::String, KeyScope::Picture};
inline constexpr int otherApps = 12;
// The desktop host's pages: where the player rates the game, a message that tells a friend about
// it, and the maker's other games.
inline constexpr StoredKey rateAddress{"rateAddress",
                                       KeyType::String,
                                       KeyScope::Global,
                                       0,
                                       0,
                                       "https://jigsaw-puzzle.example.org/rate"};
inline constexpr StoredKey shareAddress{
    "shareAddress",
    KeyType::String,
    KeyScope::Global,
    0,
    0,
    "mailto:?subject=Jigsaw%20Puzzle&body=A%20relaxing%20jigsaw%20puzzle%20game%3A%20"
    "https%3A%2F%2Fjigsaw-puzzle.example.org"};
inline constexpr StoredKey moreGamesAddress{"moreGamesAddress",
                                            KeyType::String,
                                            KeyScope::Global,
                                            0,
                                            0,
                                            "https://jigsaw-puzzle.example.org/games"};
// The connectivity check asks this address; empty (the desktop's default) means the game counts
// as connected without asking, as the desktop's reward interlude needs no network.
inline constexpr StoredKey probeAddress{"probeAddress", KeyType::String, KeyScope::Global};
// The desktop window as the player left it, in the desktop's points: its place and size out
// of fullscreen, and 1 when it was fullscreen. Absent until the first window closes.
inline constexpr StoredKey windowX{"windowX", KeyType::Int, KeyScope::Global};
inline constexpr StoredKey windowY{"windowY", KeyType::Int, KeyScope::Global};
inline constexpr StoredKey windowWidth{"windowWidth", KeyType::Int, KeyScope::Global};
inline constexpr StoredKey windowHeight{"windowHeight", KeyType::Int, KeyScope::Global};
inline constexpr StoredKey windowFullscreen{"windowFullscreen", KeyType::Int, KeyScope::Global};

// The player's statistics: puzzles completed, seconds played in all, the best time of each
// picture at each piece count, the last completions (newest first, "day|picture|pieces|style|
// rotated|seconds" joined by ";", at most 20), and the days played in a row up to the last day
// played (a day as yyyymmdd). A completion's style is D (dovetail), R (round) or S (the square
// board).
inline constexpr StoredKey puzzlesCompleted{"puzzlesCompleted", KeyType::Int, KeyScope::Global};
inline constexpr StoredKey secondsPlayed{"secondsPlayed", KeyType::Int, KeyScope::Global};
inline constexpr StoredKey bestTimeAt{"bestTimeAt", KeyType::Int, KeyScope::PictureAndCount};
inline constexpr StoredKey recentCompletions{"recentCompletions", KeyType::String,
                                             KeyScope::Global};
inline constexpr StoredKey lastDayPlayed{"lastDayPlayed", KeyType::Int, KeyScope::Global};
inline constexpr StoredKey daysInARow{"daysInARow", KeyType::Int, KeyScope::Global};

inline constexpr std::array all{
    &SoundOn,
    &EffectsOn,
    &brUlaza,
    &rated,
    &dontRateEver,
    &numberOfHints,
    &currentBgID,
    &SliderValue,
    &BojaLinije,
    &slidingPreviewX,
    &slidingPreviewY,
    &Wjezik,
    &jezik,
    &snimiBool,
    &lastDificult,
    &savedData,
    &savedTime,
    &player,
    &lastDificultQuad,
    &savedTimeQuad,
    &savedView,
    &savedViewQuad,
    &bestTimeQuad,
    &checkCheckMarkQuad,
    &useRotation,
    &bestTime,
    &checkCheckMark,
    &slika,
    &SliderValueOfPicture,
    &BojaLinijeOfPicture,
    &puzzleCode,
    &unreadableRecord,
    &socialPageAddress,
    &secondSocialPageAddress,
    &privacyPolicyAddress,
    &developerPageAddress,
    &otherAppAddress,
    &rateAddress,
    &shareAddress,
    &moreGamesAddress,
    &probeAddress,
    &windowX,
    &windowY,
    &windowWidth,
    &windowHeight,
    &windowFullscreen,
    &puzzlesCompleted,
    &secondsPlayed,
    &bestTimeAt,
    &recentCompletions,
    &lastDayPlayed,
    &daysInARow,
};

} // namespace keys

// The name of a numbered key in the store: prefix + number in decimal.
std::string perPicture(const StoredKey& key, int index);

// One entry of the live settings store (eng::settings()), reached through the
// index: reads give the key's default when the entry is missing. Using a key
// with another type or scope than the index gives it throws std::logic_error,
// so a mixed-up key fails loudly instead of reading a wrong default.
class StoredValue {
  public:
    explicit StoredValue(const StoredKey& key);                 // Global
    StoredValue(const StoredKey& key, int number);              // Picture or LockNumber
    StoredValue(const StoredKey& key, std::string_view name);   // Named
    StoredValue(const StoredKey& key, int picture, int pieces); // PictureAndCount

    const std::string& name() const { return fullName; }
    bool exists() const;
    int getInt() const;
    float getFloat() const;
    std::string getString() const;
    void setInt(int value) const;
    void setFloat(float value) const;
    void setString(std::string value) const;
    void erase() const;

  private:
    const StoredKey& expect(KeyType type) const;

    const StoredKey& key;
    std::string fullName;
};
