#pragma once
// Prepares the gallery with one of the picture sets: each of its operations makes one set the
// shown one and dresses the gallery's tiles with its thumbnails and title picture. There are
// three such behaviours of ten sets each; one class serves them, told apart by its kind,
// whose type name (`AssetImporterScript`, `AssetImporterScript1`, `AssetImporterScript2`) and
// operation names dumps and scenes see.
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "catalogue/set.h"
#include "platform/render/renderers.h"
#include "platform/scene/behaviour.h"

class PictureSetImporter : public eng::Behaviour {
  public:
    static constexpr std::size_t setsPerImporter = 10;
    // The three importers, by their type names.
    enum class Kind { First, Second, Third };

    explicit PictureSetImporter(Kind kind = Kind::First) : kind(kind) {}

    // Shows the imported set's title picture.
    std::shared_ptr<eng::Material> splashMat;
    // The sets in the order of their set-up operations.
    std::array<Set, setsPerImporter> sets;

    // The set-up operation of set `index`. The first importer's first set (its `ImportCat`)
    // goes into the gallery's interface list instead of the tiles.
    void importSet(std::size_t index);
    // The first importer's `RearangeNumbers`: the gallery's content renumbered.
    void RearangeNumbers();

    const eng::Operations& operations() const override;
    std::string_view typeName() const override;

  private:
    Kind kind;
};
