#pragma once
// Prepares the gallery with one of ten picture sets (the first of three such
// behaviours). Its first set, catsSet, goes into the gallery's interface list
// instead of the tiles.
#include <array>
#include <memory>
#include <string_view>

#include "catalogue/set.h"
#include "platform/render/renderers.h"
#include "platform/scene/behaviour.h"

class AssetImporterScript : public eng::Behaviour {
  public:
    // Shows the imported set's title picture.
    std::shared_ptr<eng::Material> splashMat;
    Set catsSet, birdsSet, loveSet, musicSet, butterflySet, flowerSet, carSet, dollSet, fairySet,
        christmasSet;

    // The set fields in the order of their set-up operations.
    static constexpr std::array setFields{
        &AssetImporterScript::catsSet,      &AssetImporterScript::birdsSet,
        &AssetImporterScript::loveSet,      &AssetImporterScript::musicSet,
        &AssetImporterScript::butterflySet, &AssetImporterScript::flowerSet,
        &AssetImporterScript::carSet,       &AssetImporterScript::dollSet,
        &AssetImporterScript::fairySet,     &AssetImporterScript::christmasSet,
    };

    void ImportCat();
    void ImportBirdSet();
    void ImportLoveSet();
    void ImportMusicSet();
    void ImportButterflySet();
    void ImportFlowerSet();
    void ImportCarSet();
    void ImportDollSet();
    void ImportFairySet();
    void ImportChristmasSet();
    void RearangeNumbers();

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "AssetImporterScript"; }
};
