#pragma once
// The game's page: what C++ asks of the JavaScript around it (page/library.js), and what the
// page asks of the game (its exported functions, which call the handlers set here). Every call
// is on the page's one thread, between frames or inside one.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace eng::web {

// What the page hands to the game; a handler not set ignores the call.
struct PageHandlers {
    // window.jigsaw.run(text): script lines to run between frames; the id given is answered
    // with scriptDone(id, ...).
    std::function<void(int id, std::string lines)> run;
    // window.jigsaw.dump(): the scenes as JSON.
    std::function<std::string()> dump;
    // The browser's back button, or Escape outside the canvas.
    std::function<void()> back;
    // A picture the player chose with the file input, written to this file.
    std::function<void(std::string file)> picked;
    // The page is being hidden or left: what is pending must be kept now.
    std::function<void()> hidden;
};
void setPageHandlers(PageHandlers handlers);

// An http, https or mailto address in a new tab; false when the page refused it (another
// scheme, or a blocked pop-up).
bool openInPage(const std::string& address);
// The page's file input for one picture (the camera on a phone); the chosen file comes back
// through PageHandlers::picked.
void askPageForPicture();
// The picture offered to the player: the system's share sheet where the browser has one (a
// phone), else a download of the file.
void sharePicture(const std::string& fileName, std::span<const uint8_t> png);
// The picture as a download.
void downloadPicture(const std::string& fileName, std::span<const uint8_t> png);
// The page's files of the data folder to the browser's storage; `done` gets the player's words
// for a failure, or an empty text.
void keepDataFolder(std::function<void(std::string problem)> done);
// The answer to run(id): empty when every line ran, else the script's error.
void scriptDone(int id, const std::string& error);
// The game has quit: the page says so and offers to start again.
void showGameClosed();

} // namespace eng::web
