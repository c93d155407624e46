#pragma once
// The texts of the scenes "GamePage" and "GalleryPage", read by position from
// an XML language file "Lokalizacija/" + the code stored under "jezik"
// (English when there is no file for it). For Arabic every label's text is
// then reversed, so that a label drawing left to right shows it right to left.
#include <optional>
#include <string>
#include <vector>

#include "platform/files/xml.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace eng {
class TextMesh;
}
struct PageTable;

class Lokalizacija : public eng::Behaviour {
  public:
    // The label slots; the tables fill some by object name, the scene the rest.
    std::vector<eng::Handle<eng::TextMesh>> labels;
    // The loaded document's first node, normally its root element.
    std::optional<eng::XmlNode> xmlHolder;

    // Reverses the text of every label in labels, code point by code point,
    // each label once however many slots hold it.
    void SrediArapski();

    void onStart() override { Lokalizuj(); }
    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "Lokalizacija"; }

  private:
    std::optional<std::string> languageFile;
    void Lokalizuj();
    // The slots of a page's table, in order, from the loaded document.
    void fillSlots(const PageTable& page, const std::string& code);
};
