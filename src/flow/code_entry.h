#pragma once
// Entering a puzzle's code: the panel opened from the gallery's bottom bar, with a text field
// for the code (typed or pasted), a line that tells what the code names or why it is no code,
// and Start. A code of a locked picture offers the unlock first and, once it is unlocked, plays
// the code's puzzle; a code refused leaves everything else as it was. The puzzle is then played
// like any other: saved, continued, timed and recorded.
#include <optional>
#include <string>

#include "board/puzzle_code.h"
#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "flow/picked_picture.h"
#include "flow/play.h"
#include "flow/puzzle_choice.h"
#include "flow/puzzle_choices.h"
#include "flow/screens.h"
#include "flow/unlock.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui.h"

class CodeEntry {
  public:
    CodeEntry(Screens& screens, PickedPicture& picked, PuzzleChoices& choices, ModalStack& stack,
              Unlock& unlock, PuzzleChoice& choice, Play& play)
        : screens(screens), picked(picked), choices(choices), stack(stack), unlock(unlock),
          choice(choice), play(play) {}

    // Set in the scene.
    eng::Handle<eng::SceneObject> codeEntryPanel;
    eng::Handle<eng::TextField> codeField;
    // What the code names, or why it is no code, and the picture it names.
    eng::Handle<eng::Text> codeMessage;
    eng::Handle<eng::Image> codePicture;

    void ShowCodeEntry();
    void CloseCodeEntry();
    // The clipboard's text into the field.
    void PasteCode();
    // The field changed: the message follows it.
    void CodeChanged();
    // Start, or Return in the field.
    void StartCode();
    // A whole code given at once (the command line, a message): shown on the panel and played,
    // unless its picture is locked or has a saved puzzle, which the panel then asks about.
    void EnterCode(std::string code);

    // A picture was just unlocked: when the panel waits on a code of it, that puzzle starts, and
    // true.
    bool startAfterUnlock();

    static const PartOperations<CodeEntry>& operations();

  private:
    std::optional<PuzzleCode> readField(bool sayWhy);
    void say(const std::string& text, bool refused);
    void start(const PuzzleCode& code);
    bool panelOpen() const;

    Screens& screens;
    PickedPicture& picked;
    PuzzleChoices& choices;
    ModalStack& stack;
    Unlock& unlock;
    PuzzleChoice& choice;
    Play& play;
};

// What a code names, in the loaded language: "Picture 8 · 49 pieces · Round · Turned".
std::string describeCode(const PuzzleCode& code);
