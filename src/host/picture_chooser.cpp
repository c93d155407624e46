/*
 * Asks the player for a picture through a dialog of the desktop and posts the outcome to the
 * engine as a message. PictureChooser::open starts a detached worker that runs choose(), which
 * tries the desktop portal and then zenity or kdialog. The worker and the PictureChooser meet only
 * in the Shared block, whose mutex guards the engine pointer and the open flag. The destructor
 * clears that pointer, after which a worker still waiting on its dialog ends without posting.
 */
#include "host/picture_chooser.h"

#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>

#include "host/host_contract.h"
#include "platform/base/log.h"
#include "platform/files/data_folder.h"
#include "platform/scene/engine.h"
#include "platform/system/desktop_portal.h"
#include "platform/system/opener.h"

namespace {

constexpr std::string_view chooserTitle = "Choose a picture for a puzzle";

// XDG_CURRENT_DESKTOP may list several names, so "KDE" is looked for anywhere in it; an unset
// variable counts as another desktop.
bool onKde() {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    return desktop && std::string_view(desktop).find("KDE") != std::string_view::npos;
}

// The closing slash marks the result as a folder to start in, not a file to preselect:
// HOME=/home/ann gives "/home/ann/". Without a pictures folder or a HOME the root is used.
std::string startFolder() {
    std::error_code ignored;
    const std::filesystem::path pictures = eng::picturesFolder();
    if (std::filesystem::is_directory(pictures, ignored)) return pictures.string() + "/";
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/" : std::string("/");
}

std::vector<std::string> zenity() {
    return {"zenity", "--file-selection", "--title=" + std::string(chooserTitle),
            "--filename=" + startFolder(),
            "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"};
}

// The filter is written the other way round from zenity's: patterns before the bar, the label
// after it.
std::vector<std::string> kdialog() {
    return {"kdialog",           "--title",     std::string(chooserTitle),
            "--getopenfilename", startFolder(), "*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG|Pictures"};
}

} // namespace

std::vector<std::string> pictureChooserCommand() {
    const bool kdialogFirst = onKde();
    const char* first = kdialogFirst ? "kdialog" : "zenity";
    const char* second = kdialogFirst ? "zenity" : "kdialog";
    // The preferred program comes first, but either will do: on KDE with only zenity installed,
    // zenity's command is returned.
    for (const char* program : {first, second})
        if (eng::programExists(program))
            return std::string_view(program) == "zenity" ? zenity() : kdialog();
    return {};
}

namespace {

// What a chooser program printed: the chosen path, or nothing when it was cancelled.
std::optional<std::string> pickedPath(eng::ProgramResult& result) {
    // Both choosers end with 0 on a pick and 1 on a cancel.
    if (!result.started || result.exitCode != 0) return std::nullopt;
    std::string path = std::move(result.output);
    // The printed path ends in a line break that is no part of the name: "/home/ann/cat.png\n"
    // becomes "/home/ann/cat.png".
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r'))
        path.pop_back();
    if (path.empty()) return std::nullopt;
    return path;
}

} // namespace

struct PictureChooser::Shared {
    std::mutex lock;
    eng::Engine* engine = nullptr; // null once the host has gone
    bool open = false;
};

PictureChooser::PictureChooser() : shared(std::make_shared<Shared>()) {}

// The worker posts while holding this lock, so the destructor either waits for that post to end or
// makes the worker see null.
PictureChooser::~PictureChooser() {
    std::lock_guard guard(shared->lock);
    shared->engine = nullptr;
}

bool PictureChooser::isOpen() const {
    std::lock_guard guard(shared->lock);
    return shared->open;
}

namespace {

constexpr std::string_view noneInstalled = "neither zenity nor kdialog is installed";

struct Choice {
    std::optional<std::string> path;
    // No chooser could be shown at all.
    bool noChooser = false;
};

// The portal's dialog first; the chooser programs where no portal answers.
Choice choose() {
    const eng::portal::Answer answer =
        eng::portal::choosePicture(std::string(chooserTitle), eng::picturesFolder().string());
    switch (answer.status) {
    case eng::portal::Answer::Status::Done:
        // An answer without an address is treated as a cancel: nothing is posted.
        if (answer.uris.empty()) return {};
        return {answer.uris.front()};
    case eng::portal::Answer::Status::Cancelled:
        return {};
    case eng::portal::Answer::Status::Failed:
    case eng::portal::Answer::Status::Unavailable:
        break;
    }
    const std::vector<std::string> command = pictureChooserCommand();
    if (command.empty()) {
        eng::logWarning("pickImage: no file chooser: " + answer.reason + ", and " +
                        std::string(noneInstalled));
        return {std::nullopt, true};
    }
    eng::log("pickImage: " + answer.reason + "; asking " + command.front());
    eng::ProgramResult ran = eng::runProgram(command);
    // Only a program that could not start counts as a missing chooser; one that ran and ended
    // without a pick stays silent.
    if (!ran.started) return {std::nullopt, true};
    return {pickedPath(ran)};
}

} // namespace

std::string PictureChooser::open(eng::Engine& engine) {
    if (eng::portal::sessionBusAddress().empty() && pictureChooserCommand().empty())
        return "no file chooser: no session bus for a desktop portal, and " +
               std::string(noneInstalled);
    {
        std::lock_guard guard(shared->lock);
        // Tested and set under one lock, so two calls cannot both start a worker.
        if (shared->open) {
            eng::log("pickImage: the file chooser is open already");
            return {};
        }
        shared->open = true;
        shared->engine = &engine;
    }
    // Detached: the player may keep the chooser open for as long as they like,
    // even past the end of the game; `shared` outlives both sides.
    std::thread([state = shared] {
        // Runs before the lock is taken, so isOpen() and the destructor never wait for the player.
        Choice choice = choose();
        std::lock_guard guard(state->lock);
        state->open = false;
        if (!state->engine) return;
        if (choice.path)
            state->engine->postMessage(std::string(HostReceiver::mainMenuControl),
                                       std::string(HostMessage::PostaviSliku),
                                       std::move(*choice.path));
        else if (choice.noChooser)
            state->engine->postMessage(std::string(HostReceiver::mainMenuControl),
                                       std::string(HostMessage::OutsideActionFailed),
                                       std::string(OutsideMissing::fileChooser));
    }).detach();
    return {};
}
