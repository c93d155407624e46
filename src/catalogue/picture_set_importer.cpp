/*
 * Gives one behaviour class three identities. A constant table, indexed by the kind, supplies the
 * type name and the operation names, and operationsOf turns a row into operations that remember
 * their set's position. Running one calls importSet on the behaviour, which passes the stored set
 * and the title material to the free set-up functions. The finished operation lists are shared by
 * all instances of a kind.
 */
#include "catalogue/picture_set_importer.h"

#include <string>
#include <vector>

#include "catalogue/set_import.h"

namespace {

struct ImporterTable {
    std::string_view typeName;
    std::array<std::string_view, PictureSetImporter::setsPerImporter> operations;
};

// The three importers: their type names and their sets' operations, in set order.
constexpr std::array<ImporterTable, 3> importers{{
    {"AssetImporterScript",
     {"ImportCat", "ImportBirdSet", "ImportLoveSet", "ImportMusicSet", "ImportButterflySet",
      "ImportFlowerSet", "ImportCarSet", "ImportDollSet", "ImportFairySet", "ImportChristmasSet"}},
    {"AssetImporterScript1",
     {"ImportSea", "ImportHalloween", "ImportFood", "ImportRoses", "ImportWedding", "ImportDog",
      "ImportSnow", "ImportCastle", "ImportDragon", "ImportAutumn"}},
    {"AssetImporterScript2",
     {"ImportFantasy", "ImportHorse", "ImportWolf", "ImportSport", "ImportDinosaur",
      "ImportAnimals", "ImportCartoon", "ImportPrincess", "ImportTravel", "ImportJungle"}},
}};

// The enumerator's value is the row number, so the table's rows must stay in the order of Kind.
const ImporterTable& tableOf(PictureSetImporter::Kind kind) {
    return importers[static_cast<std::size_t>(kind)];
}

eng::Operations operationsOf(PictureSetImporter::Kind kind) {
    std::vector<eng::Operation> list;
    const ImporterTable& table = tableOf(kind);
    // The position is captured by value because the operation runs long after the loop has ended.
    for (std::size_t i = 0; i < table.operations.size(); ++i)
        list.push_back({std::string(table.operations[i]), eng::OpArgKind::None,
                        [i](eng::Behaviour& b, const eng::OpArg&) {
                            static_cast<PictureSetImporter&>(b).importSet(i);
                        }});
    if (kind == PictureSetImporter::Kind::First)
        list.push_back(eng::op("RearangeNumbers", &PictureSetImporter::RearangeNumbers));
    return eng::Operations(std::move(list));
}

} // namespace

// An index past the last set makes at() throw before the gallery is touched. The leading :: picks
// the free function; without it the name would mean this member.
void PictureSetImporter::importSet(std::size_t index) {
    if (kind == Kind::First && index == 0)
        importSetIntoList(sets.at(index), splashMat);
    else
        ::importSet(sets.at(index), splashMat);
}

void PictureSetImporter::RearangeNumbers() {
    renumberGalleryContent();
}

std::string_view PictureSetImporter::typeName() const {
    return tableOf(kind).typeName;
}

const eng::Operations& PictureSetImporter::operations() const {
    // Built once, on the first call, in the order of Kind, since the kind's value is the index
    // here too.
    static const std::array<eng::Operations, 3> tables{
        operationsOf(Kind::First), operationsOf(Kind::Second), operationsOf(Kind::Third)};
    return tables[static_cast<std::size_t>(kind)];
}
