#pragma once
// The code of the puzzle in play, where the player finds it: on the play screen's options (the
// text object `puzzleCode`, so a dump shows it) and on the completion menu. A press copies it to
// the clipboard, and a short "Copied" notice says so. A puzzle no code names (an own photo, the
// square board, one saved before codes were kept) shows none.
#include <optional>
#include <string>

#include "board/board_setup.h"
#include "flow/part_operations.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

class CodeShare {
  public:
    explicit CodeShare(eng::Behaviour& owner) : owner(owner) {}

    // Set in the scene: each place's row, the code's text in it, and its notice.
    struct Place {
        eng::Handle<eng::SceneObject> row;
        eng::Handle<eng::Text> code;
        eng::Handle<eng::SceneObject> copiedNotice;
    };
    Place playOptions, puzzleDone;

    // The puzzle in play has this code, or none.
    void showCode(const std::optional<std::string>& code);
    void CopyPuzzleCode();
    void HideCopiedNotice();

    const std::string& shownCode() const { return code; }

    static const PartOperations<CodeShare>& operations();

  private:
    eng::Behaviour& owner;
    std::string code;
};

// The code a saved puzzle was started from, as its record keeps it, when it names this board:
// the same picture, piece count and style. Nothing for a record without one.
std::optional<std::string> savedPuzzleCode(const BoardSetup& setup);
