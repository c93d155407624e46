#pragma once
// The main scene "HomeWork". Its roots, and the structure the game code looks
// up by name and child index:
//
//   TextManager, AdManager, the sound objects, AssetsHolder (the played set)
//   MainMenuControl             the controller; its children are the thumbnail sources
//     0 Splash, 1 GalleryCanvas for the set-up operations (not drawn)
//     "0" .. "40"               tile i: thumbnail; child 0 frame, its child 0 lock symbol
//   gameMenu                    the play screen: board camera, PieceGenerator, board
//     GameCanvas
//       TopBar                  backButton, timerGameDisplay
//       saveProgressPanel
//       puzzleDoneEffect        the burst over the finished board
//   MenuCamera                  mainMenu
//   MenuCanvas                  menuCanvas (the menus' canvas; ESc hands it the back key)
//     imgSelection              the gallery (see gallery.cpp): Viewport / contentPuzzle /
//                               "0".."40" / "1" the tile (0 Frame, 1 lockOverlay = padlocks[i],
//                               2 checkMark, 3 badge with bestTimeLabels[i]; tile 40 also
//                               4 NewPhoto)
//     downMenu                  the gallery's bottom bar
//     dificultPanel, continuePuzzleMenu, watchVideoPanel, languagePanel
//     puzzleDoneMenu            the finished picture (puzzleDoneImgPreview), its times, nexstButton
//     replacePhotoPanel         the question before a new photo replaces one in progress
//     noticePanel               a message about what the game asked of the desktop, over the rest
//
// So CheckLocked finds each badge as child 3 of padlocks[i]'s parent and counts
// the tiles "1" of contentPuzzle's slots from 0, the unlocking finds tile i
// among the controller's children, and the set-up operations dress the tiles
// that the gallery shows. Each panel has its builder in this folder.
#include "platform/scene/scene.h"

class MainMenuControl;

// Throws std::runtime_error when the picture set or the slider's pictures are missing.
void buildHomeWork(eng::Scene& scene);
// The controller of a scene built by buildHomeWork.
MainMenuControl& controllerOf(const eng::Scene& scene);
