#pragma once
// Prepares the gallery with one of ten picture sets (the second of three such
// behaviours).
#include <array>
#include <memory>
#include <string_view>

#include "catalogue/set.h"
#include "platform/render/renderers.h"
#include "platform/scene/behaviour.h"

class AssetImporterScript1 : public eng::Behaviour {
  public:
    // Shows the imported set's title picture.
    std::shared_ptr<eng::Material> splashMat;
    Set seaSet, halloweenSet, foodSet, rosesSet, weddingSet, dogSet, snowSet, castleSet, dragonSet,
        autumnSet;

    // The set fields in the order of their set-up operations.
    static constexpr std::array setFields{
        &AssetImporterScript1::seaSet,     &AssetImporterScript1::halloweenSet,
        &AssetImporterScript1::foodSet,    &AssetImporterScript1::rosesSet,
        &AssetImporterScript1::weddingSet, &AssetImporterScript1::dogSet,
        &AssetImporterScript1::snowSet,    &AssetImporterScript1::castleSet,
        &AssetImporterScript1::dragonSet,  &AssetImporterScript1::autumnSet,
    };

    void ImportSea();
    void ImportHalloween();
    void ImportFood();
    void ImportRoses();
    void ImportWedding();
    void ImportDog();
    void ImportSnow();
    void ImportCastle();
    void ImportDragon();
    void ImportAutumn();

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "AssetImporterScript1"; }
};
