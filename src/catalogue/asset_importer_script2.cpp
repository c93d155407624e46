/*
 * Each method hands one of the object's own sets and its splashMat to importSet, which copies the
 * set into the scene's AssetsHolder and puts its thumbnails and title picture on the gallery. No
 * method remembers that it ran, so the last call decides which set is imported. The operations
 * table makes the same methods callable by name.
 */
#include "catalogue/asset_importer_script2.h"

#include "catalogue/set_import.h"

void AssetImporterScript2::ImportFantasy() {
    importSet(fantasySet, splashMat);
}
void AssetImporterScript2::ImportHorse() {
    importSet(horseSet, splashMat);
}
void AssetImporterScript2::ImportWolf() {
    importSet(wolfSet, splashMat);
}
void AssetImporterScript2::ImportSport() {
    importSet(sportSet, splashMat);
}
void AssetImporterScript2::ImportDinosaur() {
    importSet(dinosaurSet, splashMat);
}
void AssetImporterScript2::ImportAnimals() {
    importSet(animalsSet, splashMat);
}
void AssetImporterScript2::ImportCartoon() {
    importSet(cartoonSet, splashMat);
}
void AssetImporterScript2::ImportPrincess() {
    importSet(princessSet, splashMat);
}
void AssetImporterScript2::ImportTravel() {
    importSet(travelSet, splashMat);
}
void AssetImporterScript2::ImportJungle() {
    importSet(jungleSet, splashMat);
}

const eng::Operations& AssetImporterScript2::operations() const {
    // Built on the first call and shared by all objects of this type, since the rows hold member
    // pointers and no object. The rows follow setFields, so a new set takes the same position in
    // both.
    static const eng::Operations ops{
        eng::op("ImportFantasy", &AssetImporterScript2::ImportFantasy),
        eng::op("ImportHorse", &AssetImporterScript2::ImportHorse),
        eng::op("ImportWolf", &AssetImporterScript2::ImportWolf),
        eng::op("ImportSport", &AssetImporterScript2::ImportSport),
        eng::op("ImportDinosaur", &AssetImporterScript2::ImportDinosaur),
        eng::op("ImportAnimals", &AssetImporterScript2::ImportAnimals),
        eng::op("ImportCartoon", &AssetImporterScript2::ImportCartoon),
        eng::op("ImportPrincess", &AssetImporterScript2::ImportPrincess),
        eng::op("ImportTravel", &AssetImporterScript2::ImportTravel),
        eng::op("ImportJungle", &AssetImporterScript2::ImportJungle),
    };
    return ops;
}
