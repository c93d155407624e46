#pragma once
// Prepares the gallery with one of ten picture sets (the third of three such
// behaviours).
#include <array>
#include <memory>
#include <string_view>

#include "catalogue/set.h"
#include "platform/render/renderers.h"
#include "platform/scene/behaviour.h"

class AssetImporterScript2 : public eng::Behaviour {
  public:
    // Shows the imported set's title picture.
    std::shared_ptr<eng::Material> splashMat;
    Set fantasySet, horseSet, wolfSet, sportSet, dinosaurSet, animalsSet, cartoonSet, princessSet,
        travelSet, jungleSet;

    // The set fields in the order of their set-up operations.
    static constexpr std::array setFields{
        &AssetImporterScript2::fantasySet,  &AssetImporterScript2::horseSet,
        &AssetImporterScript2::wolfSet,     &AssetImporterScript2::sportSet,
        &AssetImporterScript2::dinosaurSet, &AssetImporterScript2::animalsSet,
        &AssetImporterScript2::cartoonSet,  &AssetImporterScript2::princessSet,
        &AssetImporterScript2::travelSet,   &AssetImporterScript2::jungleSet,
    };

    void ImportFantasy();
    void ImportHorse();
    void ImportWolf();
    void ImportSport();
    void ImportDinosaur();
    void ImportAnimals();
    void ImportCartoon();
    void ImportPrincess();
    void ImportTravel();
    void ImportJungle();

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "AssetImporterScript2"; }
};
