/*
 * Offers ten more picture sets for import, each by a method without arguments that passes its own
 * set field and the common splashMat to importSet. The methods share no other state here, and
 * operations() lists them under their names. Unlike AssetImporterScript, it has no import into the
 * interface list and no renumbering step.
 */
#include "catalogue/asset_importer_script1.h"

#include "catalogue/set_import.h"

void AssetImporterScript1::ImportSea() {
    importSet(seaSet, splashMat);
}
void AssetImporterScript1::ImportHalloween() {
    importSet(halloweenSet, splashMat);
}
void AssetImporterScript1::ImportFood() {
    importSet(foodSet, splashMat);
}
void AssetImporterScript1::ImportRoses() {
    importSet(rosesSet, splashMat);
}
void AssetImporterScript1::ImportWedding() {
    importSet(weddingSet, splashMat);
}
void AssetImporterScript1::ImportDog() {
    importSet(dogSet, splashMat);
}
void AssetImporterScript1::ImportSnow() {
    importSet(snowSet, splashMat);
}
void AssetImporterScript1::ImportCastle() {
    importSet(castleSet, splashMat);
}
void AssetImporterScript1::ImportDragon() {
    importSet(dragonSet, splashMat);
}
void AssetImporterScript1::ImportAutumn() {
    importSet(autumnSet, splashMat);
}

// The table is built on the first call and then shared by all instances, which works because its
// entries hold member pointers, not objects. A new import needs its own line here to be found by
// name.
const eng::Operations& AssetImporterScript1::operations() const {
    static const eng::Operations ops{
        eng::op("ImportSea", &AssetImporterScript1::ImportSea),
        eng::op("ImportHalloween", &AssetImporterScript1::ImportHalloween),
        eng::op("ImportFood", &AssetImporterScript1::ImportFood),
        eng::op("ImportRoses", &AssetImporterScript1::ImportRoses),
        eng::op("ImportWedding", &AssetImporterScript1::ImportWedding),
        eng::op("ImportDog", &AssetImporterScript1::ImportDog),
        eng::op("ImportSnow", &AssetImporterScript1::ImportSnow),
        eng::op("ImportCastle", &AssetImporterScript1::ImportCastle),
        eng::op("ImportDragon", &AssetImporterScript1::ImportDragon),
        eng::op("ImportAutumn", &AssetImporterScript1::ImportAutumn),
    };
    return ops;
}
