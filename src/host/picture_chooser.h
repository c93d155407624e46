#pragma once
// The desktop's file chooser for the player's own picture: the desktop portal's where one
// answers (the desktop's own dialog, also from inside a sandbox), else zenity or kdialog,
// whichever is installed (kdialog first on KDE). It runs on a worker thread, so the game goes
// on while the player looks for a file.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

// The chooser's command line, or empty when no chooser is installed.
std::vector<std::string> pictureChooserCommand();

class PictureChooser {
  public:
    PictureChooser();
    // From here on nothing is posted; a chooser still open stays with the
    // player until closed.
    ~PictureChooser();
    PictureChooser(const PictureChooser&) = delete;
    PictureChooser& operator=(const PictureChooser&) = delete;

    // Opens the chooser; the pick is posted to `engine` as PostaviSliku for the main
    // controller, as a "file://" address from the portal or a path from the others. Empty when
    // it opened, or one is open already; otherwise why no chooser can open (no session bus for
    // a portal, and neither zenity nor kdialog installed). A portal that turns out not to
    // answer, with no other chooser installed (or one that cannot be started), is logged as a
    // warning and posted as OutsideActionFailed with OutsideMissing::fileChooser.
    std::string open(eng::Engine& engine);
    bool isOpen() const;

  private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};
