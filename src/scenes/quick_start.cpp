#include "scenes/quick_start.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/jigsaw/piece_generator.h"
#include "catalogue/assets_holder.h"
#include "catalogue/set_files.h"
#include "flow/main_menu_control.h"
#include "flow/slider_script.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "progress/saved_record.h"
#include "scenes/home_work/home_work.h"

namespace {

constexpr std::array pieceCounts{9, 16, 25, 49, 81, 121, 144, 196, 256};
constexpr int defaultPieces = 49;
// The own picture's place in the played set.
constexpr int ownPicture = picturesPerSet;

// Plays the picture once the controller has started, as a delayed call of the first frame.
class QuickStartPlay : public eng::Behaviour {
  public:
    std::shared_ptr<eng::Sprite> picture;
    QuickStart choice;

    void onStart() override { invoke("Play", 0); }

    void Play() {
        MainMenuControl& control = *MainMenuControl::Instance;
        AssetsHolder::Instance->importedSet.setImages[size_t(ownPicture)] =
            LazyPicture::of(picture);
        MainMenuControl::selectedImage = ownPicture;
        if (!choice.pieces && hasContinuableRecord(ownPicture)) {
            control.ContinuePuzzle();
            return;
        }
        control._puzzleOpt = false;
        PieceGenerator::puzzleQuad = choice.quad;
        control.useRotToggle->setActive(choice.rotate);
        SliderScript::noOfPieces = choice.pieces.value_or(defaultPieces);
        control.SelectPuzzle();
    }

    const eng::Operations& operations() const override {
        static const eng::Operations ops{eng::op("Play", &QuickStartPlay::Play)};
        return ops;
    }
    std::string_view typeName() const override { return "QuickStartPlay"; }
};

// The largest centred square, at the gallery pictures' size: a photo is cut, not stretched.
std::shared_ptr<eng::Texture> squarePicture(const eng::Texture& photo) {
    const int side = std::min(photo.width(), photo.height());
    const int x0 = (photo.width() - side) / 2, y0 = (photo.height() - side) / 2;
    const std::vector<uint8_t>& from = photo.pixels();
    std::vector<uint8_t> rows;
    rows.reserve(size_t(side) * size_t(side) * 4);
    for (int y = y0; y < y0 + side; ++y) {
        const auto row = from.begin() + (ptrdiff_t(y) * photo.width() + x0) * 4;
        rows.insert(rows.end(), row, row + ptrdiff_t(side) * 4);
    }
    eng::Texture square(side, side);
    square.setPixels(std::move(rows));
    auto out = eng::resized(square, fullPictureSize, fullPictureSize);
    out->name = photo.name;
    return out;
}

} // namespace

bool quickStartBoard(eng::Engine& engine, const QuickStart& start) {
    if (start.pieces &&
        std::find(pieceCounts.begin(), pieceCounts.end(), *start.pieces) == pieceCounts.end()) {
        eng::log("--pieces must be one of 9, 16, 25, 49, 81, 121, 144, 196, 256, not " +
                 std::to_string(*start.pieces));
        return false;
    }
    eng::ImageResult image = eng::loadImageFile(start.picture);
    if (!image) {
        eng::log("Cannot open the picture " + start.picture + ": " + image.error);
        return false;
    }
    std::shared_ptr<eng::Sprite> picture = eng::Sprite::whole(squarePicture(*image.texture));
    engine.openScene("HomeWork", [&](eng::Scene& scene) {
        buildHomeWork(scene);
        auto& play = scene.create("QuickStart").addComponent<QuickStartPlay>();
        play.picture = picture;
        play.choice = start;
    });
    return true;
}
