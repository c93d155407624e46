/*
 * Runs the three importers in a small gallery scene and checks what an import leaves behind: the
 * holder's importedSet, the sprites on the tiles or list items, and the texture of the splash
 * material. A test puts a made-up set into a slot of an importer's sets, then starts the import by
 * operation name or by slot number. Sprite names join the set's stem and the thumbnail's index, so
 * a name read back from a tile tells which set dressed it.
 */
#include "catalogue/set_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/assets_holder.h"
#include "catalogue/picture_set_importer.h"
#include "flow/main_menu_control.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "scenes/home_work/gallery_tiles.h"

namespace {

constexpr double frame = 1.0 / 60;

// The name goes on the sprite and not on its texture, because tileShows reads the sprite's name.
std::shared_ptr<eng::Sprite> sprite(const std::string& name) {
    auto s = eng::Sprite::whole(std::make_shared<eng::Texture>(2, 2));
    s->name = name;
    return s;
}

// A set whose thumbnails are named stem0, stem1, ...
Set namedSet(const std::string& stem, int thumbnails) {
    Set set;
    set.setName = stem;
    set.splash = std::make_shared<eng::Texture>(2, 2);
    set.splash->name = stem + "Splash";
    for (int i = 0; i < thumbnails; ++i)
        set.setIcons.push_back(sprite(stem + std::to_string(i)));
    // The picture places stay as default-made entries; the tests look at names, thumbnails and the
    // splash.
    set.setImages.resize(thumbnails);
    return set;
}

class SetImportTest : public ::testing::Test {
  protected:
    eng::Engine engine;
    // These pointers are filled in SetUp and refer to components of the scene's objects. The
    // fixture neither owns nor deletes them.
    MainMenuControl* controller = nullptr;
    GalleryTiles gallery;
    AssetsHolder* holder = nullptr;
    PictureSetImporter* first = nullptr;
    PictureSetImporter* second = nullptr;
    PictureSetImporter* third = nullptr;

    void SetUp() override {
        engine.openScene("Gallery", [&](eng::Scene& scene) {
            holder = &scene.create("Assets").addComponent<AssetsHolder>();
            eng::SceneObject& control = scene.create("MainMenuControl");
            controller = &control.addComponent<MainMenuControl>();
            gallery = buildGalleryTiles(control);
            eng::SceneObject& importers = scene.create("Importers");
            using Kind = PictureSetImporter::Kind;
            first = &importers.addComponent<PictureSetImporter>(Kind::First);
            second = &importers.addComponent<PictureSetImporter>(Kind::Second);
            third = &importers.addComponent<PictureSetImporter>(Kind::Third);
            // All three share one material, so gallery.splashMat shows the latest import whichever
            // importer ran it.
            first->splashMat = second->splashMat = third->splashMat = gallery.splashMat;
        });
        engine.step(frame);
    }

    // Finds the tile by its number as a name under the controller's object, so the tile must
    // exist. A tile without a sprite gives "nothing".
    std::string tileShows(int index) const {
        auto* display = controller->gameObject()
                            .find(std::to_string(index))
                            ->getComponent<eng::SpriteRenderer>();
        return display->sprite ? display->sprite->name : "nothing";
    }

    // List items are taken by position, unlike the tiles, which are found by name.
    eng::SceneObject& listItem(int index) const { return *gallery.list->child(index); }

    // Runs every set-up operation but ImportCat on a set of its own, in set order, by name.
    void checkTileOperations(PictureSetImporter& importer, const char* const (&operations)[10]) {
        // The index i is both the place of the name in operations and the slot its set goes into.
        // An operation that read another slot would show a different stem, so the order of the
        // names is part of what is tested.
        for (int i = 0; i < 10; ++i) {
            // ImportCat fills the interface list and leaves the tiles undressed, so the tile
            // checks below would fail for it.
            if (std::string(operations[i]) == "ImportCat") continue;
            SCOPED_TRACE(operations[i]);
            const std::string stem = std::string(operations[i]) + "_";
            importer.sets[size_t(i)] = namedSet(stem, 40);
            ASSERT_TRUE(importer.call(operations[i]));
            EXPECT_EQ(holder->importedSet.setName, stem);
            EXPECT_EQ(tileShows(0), stem + "0");
            EXPECT_EQ(tileShows(39), stem + "39");
            EXPECT_EQ(importer.splashMat->mainTexture->name, stem + "Splash");
        }
    }
};

TEST_F(SetImportTest, EachOperationImportsItsOwnSetAndDressesTheTiles) {
    // The position is the slot: ImportCarSet stands at 6 and must import first->sets[6].
    const char* const firstOps[10] = {"ImportCat",         "ImportBirdSet",      "ImportLoveSet",
                                      "ImportMusicSet",    "ImportButterflySet", "ImportFlowerSet",
                                      "ImportCarSet",      "ImportDollSet",      "ImportFairySet",
                                      "ImportChristmasSet"};
    const char* const secondOps[10] = {
        "ImportSea", "ImportHalloween", "ImportFood",   "ImportRoses",  "ImportWedding",
        "ImportDog", "ImportSnow",      "ImportCastle", "ImportDragon", "ImportAutumn"};
    const char* const thirdOps[10] = {
        "ImportFantasy", "ImportHorse",   "ImportWolf",     "ImportSport",  "ImportDinosaur",
        "ImportAnimals", "ImportCartoon", "ImportPrincess", "ImportTravel", "ImportJungle"};
    eng::LogCapture log;
    checkTileOperations(*first, firstOps);
    checkTileOperations(*second, secondOps);
    checkTileOperations(*third, thirdOps);
    // The message is built only when the check fails, and then there is a line, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    // Each importer is the behaviour of its name, with its own operations.
    EXPECT_EQ(first->typeName(), "AssetImporterScript");
    EXPECT_EQ(second->typeName(), "AssetImporterScript1");
    EXPECT_EQ(third->typeName(), "AssetImporterScript2");
    EXPECT_TRUE(first->operations().find("RearangeNumbers"));
    EXPECT_FALSE(second->operations().find("RearangeNumbers"));
    EXPECT_FALSE(second->operations().find("ImportCat"));
}

TEST_F(SetImportTest, FewerThumbnailsThanTilesLeaveTheOtherTilesAlone) {
    constexpr size_t snow = 6, dog = 5;
    // Dresses all forty tiles first so that leftovers can be recognised: the 25 dog thumbnails
    // then cover tiles 0 to 24, and 25 to 39 keep their snow sprites.
    second->sets[snow] = namedSet("snow", 40);
    second->importSet(snow);
    second->sets[dog] = namedSet("dog", 25);
    second->importSet(dog);
    EXPECT_EQ(tileShows(24), "dog24");
    EXPECT_EQ(tileShows(25), "snow25");
    EXPECT_EQ(tileShows(39), "snow39");
    // The holder keeps the short set at its own length; it is not filled up to forty.
    EXPECT_EQ(holder->importedSet.setIcons.size(), 25u);
}

TEST_F(SetImportTest, ImportCatFillsTheInterfaceListAndMarksTheItemsFrom26On) {
    first->sets[0] = namedSet("cat", 40);
    eng::LogCapture log;
    first->importSet(0);

    EXPECT_EQ(holder->importedSet.setName, "cat");
    EXPECT_EQ(gallery.splashMat->mainTexture->name, "catSplash");
    // Takes both ends of the list and the two neighbours of the limit.
    for (int i : {0, 25, 26, 39}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(listItem(i).getComponent<eng::Image>()->sprite->name, "cat" + std::to_string(i));
        // Every item checked gets its picture, but the second child depends on the index: inactive
        // at 25, active at 26.
        EXPECT_EQ(listItem(i).child(1)->activeSelf(), i >= 26);
    }
    EXPECT_EQ(tileShows(0), "nothing") << "the tiles are not dressed";
    // The list's name turns up in the log forty times, as many as there are thumbnails.
    EXPECT_EQ(log.count(gallery.list->name), 40);
}

TEST_F(SetImportTest, AGalleryWithoutTheTileChangesNothingAndSaysWhy) {
    second->sets[0] = namedSet("sea", 40);
    // A complete import comes first, so the refused one has earlier values that it could wrongly
    // overwrite.
    second->importSet(0);
    eng::destroy(*controller->gameObject().find("30"));
    // The frame after destroy makes sure the tile is gone before the next import looks for it.
    engine.step(frame);

    second->sets[2] = namedSet("food", 40);
    eng::LogCapture log;
    second->call("ImportFood");
    EXPECT_TRUE(log.contains("no gallery tile named 30"));
    EXPECT_EQ(holder->importedSet.setName, "sea");
    // Tile 0 comes before the missing 30. An importer that dressed tiles as it went would already
    // have put food0 here, so the tiles have to be found before anything changes.
    EXPECT_EQ(tileShows(0), "sea0");
    EXPECT_EQ(gallery.splashMat->mainTexture->name, "seaSplash");
}

TEST_F(SetImportTest, RearangeNumbersRenamesTheFirst40ChildrenOfTheContent) {
    eng::SceneObject& content = engine.activeScene().create("contentPuzzle");
    // Two children more than the forty to be renamed, so going one too far would show in the name
    // of child 40.
    for (int i = 0; i < 42; ++i)
        content.addChild("Tile (" + std::to_string(i) + ")");

    first->RearangeNumbers();
    EXPECT_EQ(content.child(0)->name, "0");
    EXPECT_EQ(content.child(17)->name, "17");
    EXPECT_EQ(content.child(39)->name, "39");
    EXPECT_EQ(content.child(40)->name, "Tile (40)");
}

TEST_F(SetImportTest, RearangeNumbersRefusesContentWithTooFewChildren) {
    eng::SceneObject& content = engine.activeScene().create("contentPuzzle");
    for (int i = 0; i < 12; ++i)
        content.addChild("Tile");

    eng::LogCapture log;
    first->call("RearangeNumbers");
    EXPECT_TRUE(log.contains("contentPuzzle holds 12 children"));
    // Even the first child keeps its name, so the count has to be checked before any renaming
    // starts.
    EXPECT_EQ(content.child(0)->name, "Tile");
}


} // namespace
