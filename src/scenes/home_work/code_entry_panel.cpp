// codeEntryPanel: a puzzle's code, typed into its field or pasted, the picture and choices it
// names (or why it is no code), and Start.
#include "flow/main_menu_control.h"
#include "platform/ui/keyboard_focus.h"
#include "platform/ui/text_field.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

using eng::Vec2;

constexpr Vec2 cardSize{920, 1060};
constexpr Vec2 fieldSize{760, 140};
constexpr float fieldY = 120;
constexpr float pictureSide = 130;
constexpr float namesY = -60;
constexpr kit::ButtonLook smallLook{{300, 100}, kit::cardFill, kit::textColour, 40, false, true};

} // namespace

// Hands the panel, the field, the picture and the message to control.codeEntry, which keeps
// pointers to them. The message starts empty and the picture without a sprite; typing, Return and
// the buttons all lead into methods of CodeEntry.
void buildCodeEntryPanel(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(menuCanvas, "codeEntryPanel", cardSize);
    control.codeEntry.codeEntryPanel = panel.root;
    eng::SceneObject& card = *panel.card;
    kit::label(card, "Title", "ENTER A CODE", {0, 430}, {700, 100}, 60, kit::textColour, true);
    // Bound to the same method as CANCEL below, so both ways out close the panel alike.
    kit::closeButton(card, control,
                     kit::call(control, &MainMenuControl::codeEntry, &CodeEntry::CloseCodeEntry));
    kit::label(card, "Text", "CODE TEXT", {0, 300}, {780, 150}, 36, kit::mutedText).wrap = true;

    eng::SceneObject& box = kit::node(card, "codeField", {0, fieldY}, fieldSize);
    kit::image(box, kit::panelSprite(fieldSize, 30, kit::menuBackground, 4, kit::accent), true);
    // The text is 40 narrower than the field, 20 on either side, so that a typed code keeps clear
    // of the border. It is the text that the TextField below shows its content in.
    eng::Text& typed = kit::text(kit::node(box, "Text", {0, 0}, fieldSize - Vec2{40, 0}), "", 64,
                                 kit::accent, true);
    auto& field = box.addComponent<eng::TextField>();
    field.shown = &typed;
    field.placeholder = "XXXX-XXXX-XXXX";
    field.placeholderColour = kit::cardBorder;
    field.onChanged.push_back(
        kit::call(control, &MainMenuControl::codeEntry, &CodeEntry::CodeChanged));
    // Return does the same as the START button: both call StartCode.
    field.onSubmit.push_back(
        kit::call(control, &MainMenuControl::codeEntry, &CodeEntry::StartCode));
    control.codeEntry.codeField = &field;
    // The keys start in the field: what is typed, and Return, are the code's.
    box.addComponent<eng::DefaultFocus>();

    // The picture starts at the field's left edge: -380 is half of the 760 wide field, and adding
    // half of 130 gives the picture's centre, -315.
    eng::SceneObject& picture = kit::node(card, "codePicture", {-380 + pictureSide / 2, namesY},
                                          {pictureSide, pictureSide});
    control.codeEntry.codePicture = &kit::image(picture, nullptr, false);
    // Hidden while it has no sprite to show.
    picture.setActive(false);
    // The message begins 25 to the right of the picture: its centre 75 less half of 600 is -225,
    // and the picture ends at -250.
    eng::Text& names =
        kit::text(kit::node(card, "codeMessage", {pictureSide / 2 + 10, namesY}, {600, 150}), "",
                  34, kit::mutedText);
    names.alignment = eng::TextAnchor::MiddleLeft;
    names.wrap = true;
    control.codeEntry.codeMessage = &names;

    kit::labelledButton(card, "StartButton", "START", {0, -240}, kit::primaryLook, control,
                        kit::call(control, &MainMenuControl::codeEntry, &CodeEntry::StartCode));
    kit::labelledButton(card, "PasteButton", "PASTE", {-170, -390}, smallLook, control,
                        kit::call(control, &MainMenuControl::codeEntry, &CodeEntry::PasteCode));
    kit::labelledButton(
        card, "CancelButton", "CANCEL", {170, -390}, smallLook, control,
        kit::call(control, &MainMenuControl::codeEntry, &CodeEntry::CloseCodeEntry));
}
