// Playing a puzzle from its code: the same board from the same code, on screen and from the
// command line; a locked picture's unlock first; a bad code refused with nothing else done; the
// code shown, copied, saved and continued with its puzzle.
#include <cstdint>
#include <string>

#include "board/puzzle_code.h"
#include "home_work_fixture.h"
#include "host/ad_manager.h"
#include "host/host_contract.h"
#include "localisation/text_manager.h"
#include "platform/base/random.h"
#include "platform/files/json.h"
#include "platform/system/clipboard.h"
#include "platform/ui/text_field.h"
#include "progress/stored_keys.h"

namespace {

class PuzzleCodeTest : public HomeWorkFixture {
  protected:
    CodeEntry& entry() const { return control().codeEntry; }
    const std::string& shownCode() const {
        return object(std::string(gameCanvas) + "gameOptionsPanel/CodeRow/puzzleCode")
            .getComponent<eng::Text>()
            ->text;
    }
    std::string message() const { return entry().codeMessage->text; }

    // The pieces as a dump shows them, in board order: each name and its position in the dump's
    // numbers, hashed (FNV-1a).
    uint64_t boardHash() const {
        std::string shown;
        for (const eng::Handle<DraggablePiece>& piece : board().pieces()) {
            const eng::Vec3 p = piece->transform().position();
            shown +=
                piece->gameObject().name + " " +
                eng::Json::array({eng::jsonNumber(p.x), eng::jsonNumber(p.y), eng::jsonNumber(p.z)})
                    .dump() +
                "\n";
        }
        uint64_t h = 0xcbf29ce484222325ull;
        for (unsigned char c : shown)
            h = (h ^ c) * 0x100000001b3ull;
        return h;
    }

    void typeIntoField(const std::string& text) {
        input.typeText(text);
        step();
    }
};

// The boards these codes name are fixed for this version of the codes: a change to the cut or
// the scatter that moves them changes what every shared code means, and needs a new code version.
TEST_F(PuzzleCodeTest, PinnedCodesGiveTheirBoards) {
    const struct {
        PuzzleCode code;
        uint64_t hash;
    } pinned[] = {
        {{0, 9, PieceStyle::Dovetail, false, 1}, 15818284659458970525ull},
        {{3, 49, PieceStyle::Round, true, 0x1ABCDEF}, 9441743050467764033ull},
        {{17, 256, PieceStyle::Dovetail, true, 424242}, 2346426275668815101ull},
    };
    open();
    for (const auto& p : pinned) {
        const std::string code = encodePuzzleCode(p.code);
        SCOPED_TRACE(code);
        entry().EnterCode(code);
        step();
        ASSERT_NE(control().play.session(), nullptr);
        EXPECT_EQ(board().pieceCount(), p.code.pieces);
        EXPECT_EQ(shownCode(), code);
        EXPECT_EQ(boardHash(), p.hash);
        leaveWithoutSaving();
    }
}

TEST_F(PuzzleCodeTest, ACodeTypedIntoThePanelGivesTheBoardOfTheSameCodeEnteredWhole) {
    const std::string code = encodePuzzleCode({2, 16, PieceStyle::Round, false, 777});
    open();
    entry().EnterCode(code);
    step();
    const uint64_t whole = boardHash();
    leaveWithoutSaving();

    tap("MenuCanvas/downMenu/CodeButton");
    ASSERT_TRUE(shown("MenuCanvas/codeEntryPanel"));
    EXPECT_TRUE(entry().codeField->focused()) << "the field takes the keys at once";
    typeIntoField(code.substr(0, 6));
    EXPECT_EQ(message(), "") << "a code half typed is not judged yet";
    typeIntoField(code.substr(6));
    EXPECT_NE(message().find(TextManager::GetText("ROUND")), std::string::npos) << message();
    input.editText(eng::TextEdit::Submit);
    step();
    ASSERT_NE(control().play.session(), nullptr);
    EXPECT_FALSE(shown("MenuCanvas/codeEntryPanel"));
    EXPECT_EQ(boardHash(), whole);
    EXPECT_EQ(shownCode(), code);
}

// Whatever is typed or pasted, a text that is no code says why on the panel and starts nothing:
// no board, no stored choice, the gallery as it was.
TEST_F(PuzzleCodeTest, ABadCodeSaysWhyAndNothingElseHappens) {
    const struct {
        std::string text;
        const char* key;
    } cases[] = {
        {"7KQ2-MXR4", "CODE LENGTH"},       {"7KQ2-MXR4-D9BU", "CODE CHARACTER"},
        {"DW2N-944W-R1JM", "CODE VERSION"}, {"KC5Q-ZMBW-23RE", "CODE PICTURE"},
        {"5JN4-JAH6-Q0M0", "CODE COUNT"},
    };
    open();
    tap("MenuCanvas/downMenu/CodeButton");
    for (const auto& c : cases) {
        entry().codeField->setValue(c.text);
        tap("MenuCanvas/codeEntryPanel/Card/StartButton");
        EXPECT_NE(message().find(TextManager::GetText(c.key).substr(0, 12)), std::string::npos)
            << c.text << ": " << message();
    }
    std::string mistyped = encodePuzzleCode({1, 9, PieceStyle::Dovetail, false, 5});
    mistyped[2] = mistyped[2] == '7' ? '8' : '7';
    entry().codeField->setValue(mistyped);
    tap("MenuCanvas/codeEntryPanel/Card/StartButton");
    EXPECT_EQ(message(), TextManager::GetText("CODE MISTYPED"));

    // And ten thousand strings of anything, entered whole.
    eng::RandomSource random(99);
    const std::string letters = "0123456789ABCDEFGHJKMNPQRSTVWXYZ-ilo U#\u00e9";
    for (int i = 0; i < 10000; ++i) {
        std::string text;
        for (int k = random.range(0, 19); k > 0; --k)
            text += letters[size_t(random.range(0, int(letters.size())))];
        entry().EnterCode(text);
        ASSERT_EQ(control().play.session(), nullptr) << text;
        ASSERT_FALSE(message().empty()) << text;
    }
    step();
    EXPECT_TRUE(shown("MenuCanvas/codeEntryPanel"));
    EXPECT_FALSE(shown(control().screens.gameMenu));
    EXPECT_FALSE(shown("MenuCanvas/watchVideoPanel"));
    for (int picture = 0; picture < 40; ++picture)
        EXPECT_FALSE(eng::settings().hasKey(perPicture(keys::useRotation, picture)));
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/codeEntryPanel")) << "the back key closes the panel";
}

TEST_F(PuzzleCodeTest, ACodeOfALockedPictureOffersTheUnlockFirst) {
    const std::string code = encodePuzzleCode({6, 9, PieceStyle::Dovetail, true, 31});
    open();
    stepSeconds(1);
    entry().EnterCode(code);
    step();
    EXPECT_EQ(control().play.session(), nullptr);
    ASSERT_TRUE(shown("MenuCanvas/watchVideoPanel"));
    EXPECT_TRUE(shown(entry().codeEntryPanel)) << "the panel waits under the offer";

    // Declined: back on the panel, with the code.
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/watchVideoPanel"));
    EXPECT_TRUE(shown("MenuCanvas/codeEntryPanel"));
    EXPECT_EQ(entry().codeField->value(), code);

    // Watched to the end: the code's puzzle starts, not the difficulty panel.
    tap("MenuCanvas/codeEntryPanel/Card/StartButton");
    ASSERT_TRUE(shown("MenuCanvas/watchVideoPanel"));
    AdManager::Instance->isVideoAvailable = true;
    tap("MenuCanvas/watchVideoPanel/Card/WatchButton");
    AdManager::Instance->didFinishWatchingVideo = true;
    stepSeconds(1.1);
    EXPECT_EQ(eng::settings().getString("slika7"), "otkljucan");
    ASSERT_NE(control().play.session(), nullptr);
    EXPECT_FALSE(shown("MenuCanvas/dificultPanel"));
    EXPECT_EQ(shownCode(), code);
    EXPECT_TRUE(board().pieceCount() == 9 && control().play.session()->setup().rotate);
}

// The puzzle of a code is played like any other: saved with its code, continued after a
// restart with the same code, and its picked picture's rotation kept.
TEST_F(PuzzleCodeTest, ACodesPuzzleIsSavedAndContinuedWithItsCode) {
    const std::string code = encodePuzzleCode({4, 9, PieceStyle::Round, true, 4004});
    open();
    entry().EnterCode(code);
    step();
    EXPECT_EQ(StoredValue(keys::useRotation, 4).getInt(), 0) << "the picture's choice: turned";
    // Turned upright by hand, so a drop snaps.
    for (const eng::Handle<DraggablePiece>& piece : board().pieces()) {
        piece->transform().setLocalEulerAngles({0, 0, 0});
        piece->turnFromAngle(0);
    }
    solve(8);
    stepSeconds(0.5);
    EXPECT_EQ(eng::settings().getString(perPicture(keys::puzzleCode, 4)), code);
    EXPECT_TRUE(onDisk(perPicture(keys::puzzleCode, 4))) << "flushed with the record";
    leaveSaving();

    eng::settings().flush();
    openStore();
    open();
    pick(4);
    ASSERT_TRUE(shown("MenuCanvas/continuePuzzleMenu"));
    tap("MenuCanvas/continuePuzzleMenu/Card/ContinueButton");
    ASSERT_NE(control().play.session(), nullptr);
    EXPECT_EQ(shownCode(), code);
    EXPECT_EQ(board().piecesPlaced(), 1);

    // A saved puzzle of the picture is not replaced by a code without the player's Start.
    leaveSaving();
    const std::string other = encodePuzzleCode({4, 16, PieceStyle::Dovetail, false, 1});
    entry().EnterCode(other);
    step();
    EXPECT_EQ(control().play.session(), nullptr);
    EXPECT_NE(message().find(TextManager::GetText("CODE REPLACES")), std::string::npos);
    tap("MenuCanvas/codeEntryPanel/Card/StartButton");
    ASSERT_NE(control().play.session(), nullptr);
    EXPECT_EQ(shownCode(), other);
}

TEST_F(PuzzleCodeTest, TheCodeIsCopiedWithAShortNotice) {
    const std::string code = encodePuzzleCode({2, 25, PieceStyle::Dovetail, false, 9});
    eng::clipboard().setText("");
    open();
    entry().EnterCode(code);
    step();
    tap(std::string(gameCanvas) + "OptionsBar/OptionsButton");
    tap(std::string(gameCanvas) + "gameOptionsPanel/CodeRow");
    EXPECT_EQ(eng::clipboard().text(), code);
    EXPECT_TRUE(shown(std::string(gameCanvas) + "gameOptionsPanel/CodeRow/copiedNotice"));
    stepSeconds(1.6);
    EXPECT_FALSE(shown(std::string(gameCanvas) + "gameOptionsPanel/CodeRow/copiedNotice"));

    // Pasted into the panel, it is the same puzzle again.
    leaveWithoutSaving();
    tap("MenuCanvas/downMenu/CodeButton");
    tap("MenuCanvas/codeEntryPanel/Card/PasteButton");
    EXPECT_EQ(entry().codeField->value(), code);
}

// The own photo has no code: its options show none.
TEST_F(PuzzleCodeTest, AnOwnPhotoHasNoCode) {
    open();
    StoredValue(keys::slika, 41).setString(std::string(keys::unlocked));
    control().picked.replace(40, control().picked.spriteOf(0));
    control().call("CheckIfCanContinue", 40);
    slideTo(0.001f);
    tap("MenuCanvas/dificultPanel/StartButton");
    ASSERT_NE(control().play.session(), nullptr);
    EXPECT_FALSE(control().play.session()->code);
    EXPECT_EQ(shownCode(), "");
    EXPECT_FALSE(control().codeShare.playOptions.row->activeSelf());
}

} // namespace
