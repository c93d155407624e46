/*
 * Fills the gallery one picture set at a time: each import method takes no arguments and hands one
 * of the behaviour's own set fields, with the shared splashMat, to a helper from set_import.h.
 * operations() pairs the methods with names, so they can be picked by text.
 */
#include "catalogue/asset_importer_script.h"

#include "catalogue/set_import.h"

// The one set here that goes through importSetIntoList; swapping in importSet would send it where
// the other nine go.
void AssetImporterScript::ImportCat() {
    importSetIntoList(catsSet, splashMat);
}
void AssetImporterScript::ImportBirdSet() {
    importSet(birdsSet, splashMat);
}
void AssetImporterScript::ImportLoveSet() {
    importSet(loveSet, splashMat);
}
void AssetImporterScript::ImportMusicSet() {
    importSet(musicSet, splashMat);
}
void AssetImporterScript::ImportButterflySet() {
    importSet(butterflySet, splashMat);
}
void AssetImporterScript::ImportFlowerSet() {
    importSet(flowerSet, splashMat);
}
void AssetImporterScript::ImportCarSet() {
    importSet(carSet, splashMat);
}
void AssetImporterScript::ImportDollSet() {
    importSet(dollSet, splashMat);
}
void AssetImporterScript::ImportFairySet() {
    importSet(fairySet, splashMat);
}
void AssetImporterScript::ImportChristmasSet() {
    importSet(christmasSet, splashMat);
}
// Takes neither a set nor splashMat, so it has no entry in setFields.
void AssetImporterScript::RearangeNumbers() {
    renumberGalleryContent();
}

// Keep the imports in setFields order, with RearangeNumbers last: entry 3, counted from 0, is
// ImportMusicSet, and setFields[3] is musicSet.
const eng::Operations& AssetImporterScript::operations() const {
    static const eng::Operations ops{
        eng::op("ImportCat", &AssetImporterScript::ImportCat),
        eng::op("ImportBirdSet", &AssetImporterScript::ImportBirdSet),
        eng::op("ImportLoveSet", &AssetImporterScript::ImportLoveSet),
        eng::op("ImportMusicSet", &AssetImporterScript::ImportMusicSet),
        eng::op("ImportButterflySet", &AssetImporterScript::ImportButterflySet),
        eng::op("ImportFlowerSet", &AssetImporterScript::ImportFlowerSet),
        eng::op("ImportCarSet", &AssetImporterScript::ImportCarSet),
        eng::op("ImportDollSet", &AssetImporterScript::ImportDollSet),
        eng::op("ImportFairySet", &AssetImporterScript::ImportFairySet),
        eng::op("ImportChristmasSet", &AssetImporterScript::ImportChristmasSet),
        eng::op("RearangeNumbers", &AssetImporterScript::RearangeNumbers),
    };
    return ops;
}
