// Language files come with the game but are edited by hand and by
// translators: any bytes must either load or raise CatalogueError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "localisation/catalogue_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TextTable table;
    try {
        readCatalogue(std::string_view(reinterpret_cast<const char*>(data), size), table,
                      "Languages/fuzz");
    } catch (const CatalogueError&) {
    }
    return 0;
}
