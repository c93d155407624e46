// The gallery: a scrolling portrait grid of the set's 40 pictures and the own-picture place.
//
//   imgSelection                       the gallery, over the whole menu canvas
//     Viewport                         the window onto the list (ScrollRect; drags and the
//                                      wheel scroll it)
//       contentPuzzle                  the list; one slot a picture, in picture order
//         "0" .. "40"                  slot i
//           0 Background               the card under the tile
//           1 "1"                      the tile: thumbnail, button CheckIfCanContinue(i)
//             0 Frame
//             1 lockOverlay            padlocks[i]: veil and padlock
//             2 checkMark              picture i was completed
//             3 badge                  best time; its child Time is bestTimeLabels[i]
//     Header                           drawn over the list as it scrolls under it
//
// Tile 40 is the own picture's place: a press plays its photo, or asks for one (locked, for a
// video); once it holds a photo, a round button in its corner (NewPhoto) asks for another.
#include <string>

#include "catalogue/set.h"
#include "catalogue/set_files.h"
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/tile_view.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/focus_ring.h"
#include "scenes/kit/menu_art.h"

namespace {

using eng::Vec2;

constexpr int columns = 3;
constexpr float slotSide = 320, slotGap = 30, listPadding = 36;
// The three columns fill the canvas's width: 30 + 3 x 320 + 2 x 30 + 30.
constexpr float sideMargin = 30;
constexpr float listWidth = 1080;
constexpr float tileSide = 296;
constexpr int tileCorners = 22;
constexpr float headerHeight = 250;
// The bottom bar's height; the list ends above it.
constexpr float barHeight = 170;
constexpr float checkSide = 92, badgeHeight = 58, badgeWidth = 196;
constexpr float newPhotoSide = 92;
constexpr eng::Color veil{0.03f, 0.04f, 0.09f, 0.62f};
constexpr eng::Color frameColour{1, 1, 1, 0.85f};
constexpr eng::Color doneGreen{0.27f, 0.72f, 0.42f, 1};
constexpr eng::Color badgeFill{0.05f, 0.06f, 0.11f, 0.82f};
constexpr eng::Color ownPictureFill{0.2f, 0.24f, 0.37f, 1};

struct TileArt {
    std::shared_ptr<eng::Sprite> background, frame, veil, padlock, check, badge, ownPicture,
        newPhoto;
};

TileArt paintTiles() {
    TileArt art;
    art.background = kit::panelSprite({slotSide, slotSide}, 30, kit::cardFill, 3, kit::cardBorder);
    art.frame =
        roundedFrame(int(tileSide), int(tileSide), tileCorners, 4, frameColour, kit::cardFill);
    art.veil = kit::panelSprite({tileSide, tileSide}, tileCorners, veil);
    art.padlock = padlock(120, kit::textColour);
    art.check = tickBadge(int(checkSide), doneGreen, kit::textColour);
    art.badge = kit::panelSprite({badgeWidth, badgeHeight}, int(badgeHeight / 2), badgeFill);
    art.ownPicture = kit::panelSprite({tileSide, tileSide}, tileCorners, ownPictureFill);
    art.newPhoto = plusBadge(int(newPhotoSide), kit::accent, kit::darkText);
    return art;
}

eng::SceneObject& corner(eng::SceneObject& parent, std::string name, Vec2 anchor, Vec2 offset,
                         Vec2 size) {
    eng::SceneObject& o = parent.addChild(std::move(name));
    eng::RectTransform& r = kit::rectOf(o);
    r.anchorMin = r.anchorMax = r.pivot = anchor;
    r.anchoredPosition = offset;
    r.sizeDelta = size;
    return o;
}

// The controller's tile i: what the gallery tile shows comes from here.
eng::SceneObject& sourceTile(MainMenuControl& control, int index) {
    eng::SceneObject* tile = control.gameObject().find(std::to_string(index));
    if (!tile)
        throw std::logic_error("gallery: the controller has no tile " + std::to_string(index));
    return *tile;
}

void addSlot(eng::SceneObject& content, MainMenuControl& control, const Set& set, int index,
             const TileArt& art) {
    const int column = index % columns, row = index / columns;
    eng::SceneObject& slot =
        corner(content, std::to_string(index), {0, 1},
               {sideMargin + slotSide / 2 + float(column) * (slotSide + slotGap),
                -(listPadding + slotSide / 2 + float(row) * (slotSide + slotGap))},
               {slotSide, slotSide});
    kit::rectOf(slot).pivot = {0.5f, 0.5f};
    kit::image(kit::node(slot, "Background", {0, 0}, {slotSide, slotSide}), art.background, false);

    eng::SceneObject& source = sourceTile(control, index);
    auto* thumbnailSource = source.getComponent<eng::SpriteRenderer>();
    eng::SceneObject& sourceFrame = *source.child(0);
    if (index < int(set.setIcons.size())) thumbnailSource->sprite = set.setIcons[size_t(index)];
    sourceFrame.getComponent<eng::SpriteRenderer>()->sprite = art.frame;

    eng::SceneObject& tile = kit::node(slot, "1", {0, 0}, {tileSide, tileSide});
    kit::setCornerRadius(tile, tileCorners);
    const bool ownPicture = index >= picturesPerSet;
    eng::Image& thumbnail = kit::image(tile, ownPicture ? art.ownPicture : nullptr, true);
    if (ownPicture)
        kit::button(
            tile, control,
            kit::call(control, &MainMenuControl::ownPictures, &OwnPictures::OpenOwnPicture));
    else
        kit::button(
            tile, control,
            kit::call(control, &MainMenuControl::choice, &PuzzleChoice::CheckIfCanContinue, index));

    eng::SceneObject& frame = kit::fill(tile, "Frame");
    eng::Image& frameImage = kit::image(frame, nullptr, false);

    eng::SceneObject& lock = kit::fill(tile, "lockOverlay");
    kit::image(lock, art.veil, false);
    eng::SceneObject& lockIcon = kit::node(lock, "Padlock", {0, 10}, {120, 120});
    kit::image(lockIcon, art.padlock, false);
    lock.setActive(false);
    control.gallery.padlocks.emplace_back(&lock);

    eng::SceneObject& check = corner(tile, "checkMark", {1, 1}, {-12, -12}, {checkSide, checkSide});
    kit::image(check, art.check, false);
    check.setActive(false);

    eng::SceneObject& badge = corner(tile, "badge", {0.5f, 0}, {0, 14}, {badgeWidth, badgeHeight});
    kit::image(badge, art.badge, false);
    eng::SceneObject& time = kit::fill(badge, "Time");
    control.gallery.bestTimeLabels.emplace_back(&kit::text(time, "", 32, kit::textColour, true));
    badge.setActive(false);

    // On a pill where the badge sits, so it reads over a photo; a best time covers it.
    if (ownPicture) {
        eng::SceneObject& caption =
            corner(frame, "Caption", {0.5f, 0}, {0, 14}, {badgeWidth, badgeHeight});
        kit::image(caption, art.badge, false);
        kit::label(caption, "Label", "YOUR PHOTO", {0, 0}, {badgeWidth - 16, badgeHeight}, 28,
                   kit::textColour);
        // Above the tile's marks; shown only while the place holds a photo.
        eng::SceneObject& newPhoto =
            corner(tile, "NewPhoto", {0, 1}, {12, -12}, {newPhotoSide, newPhotoSide});
        kit::image(newPhoto, art.newPhoto, true);
        kit::button(newPhoto, control,
                    kit::call(control, &MainMenuControl::ownPictures, &OwnPictures::AddImage));
        newPhoto.setActive(false);
        control.ownPictures.newPhotoButton = &newPhoto;
    }

    auto& view = tile.addComponent<TileView>();
    // The own picture's place shows its plain card until a photo is picked.
    view.thumbnailSource = thumbnailSource;
    view.frameSource = sourceFrame.getComponent<eng::SpriteRenderer>();
    view.lockSymbolSource = sourceFrame.child(0);
    view.thumbnail = &thumbnail;
    view.frame = &frameImage;
    view.padlock = &lockIcon;
}

void addHeader(eng::SceneObject& gallery) {
    eng::SceneObject& header = gallery.addChild("Header");
    eng::RectTransform& r = kit::rectOf(header);
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.sizeDelta = {0, headerHeight};
    // Takes the presses over the tiles that scroll under it.
    kit::image(header, nullptr, true).color = kit::barFill;
    kit::label(header, "Title", "CHOOSE A PICTURE", {0, 20}, {1000, 100}, 66, kit::textColour,
               true);
    kit::label(header, "Subtitle", "PICK A PICTURE TO PLAY", {0, -56}, {1000, 60}, 34,
               kit::mutedText);
    eng::SceneObject& rule = header.addChild("Rule");
    eng::RectTransform& line = kit::rectOf(rule);
    line.anchorMin = {0, 0};
    line.anchorMax = {1, 0};
    line.pivot = {0.5f, 0};
    line.sizeDelta = {0, 6};
    kit::image(rule, nullptr, false).color = {kit::accent.r, kit::accent.g, kit::accent.b, 0.8f};
}

} // namespace

void buildGallery(eng::SceneObject& menuCanvas, MainMenuControl& control, const Set& set) {
    eng::SceneObject& gallery = kit::fill(menuCanvas, "imgSelection");
    control.screens.imgSelection = &gallery;

    eng::SceneObject& viewport = kit::fill(gallery, "Viewport");
    eng::RectTransform& window = kit::rectOf(viewport);
    window.sizeDelta = {0, -(headerHeight + barHeight)};
    window.anchoredPosition = {0, (barHeight - headerHeight) / 2};
    // Takes the drags that start between tiles.
    kit::image(viewport, nullptr, true).color = kit::menuBackground;
    auto& scroll = viewport.addComponent<eng::ScrollRect>();

    eng::SceneObject& content = viewport.addChild("contentPuzzle");
    eng::RectTransform& list = kit::rectOf(content);
    // Centred, at the canvas's reference width, however wide the window is.
    list.anchorMin = list.anchorMax = list.pivot = {0.5f, 1};
    const int rows = (picturesPerSet + 1 + columns - 1) / columns;
    list.sizeDelta = {listWidth,
                      2 * listPadding + float(rows) * slotSide + float(rows - 1) * slotGap};
    scroll.content = &content;
    control.gallery.contentPuzzle = &content.transform();

    const TileArt art = paintTiles();
    // An unlocked tile's frame glows in the game's accent colour.
    control.gallery.puzzleUnlockedFrame =
        roundedFrame(int(tileSide), int(tileSide), tileCorners, 6, kit::accent, kit::cardFill);
    for (int index = 0; index <= picturesPerSet; ++index)
        addSlot(content, control, set, index, art);
    // The first frame shows the padlocks, the times and the check marks the store has; the
    // controller's redraws that follow find them in place.
    control.gallery.proveraLockGo();
    control.gallery.showRecords();

    addHeader(gallery);
}
