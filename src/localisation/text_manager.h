#pragma once
// The loaded language: a table from key to text, read from a language file
// under "Languages/". A key without a text comes back unchanged, so the keys
// are written in English. One instance lives for the whole run.
#include <optional>
#include <string>
#include <string_view>

#include "localisation/catalogue_reader.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

class TextManager : public eng::Behaviour {
  public:
    // Absent until the first load that found its file.
    std::optional<TextTable> textTable;

    // Loads "Languages/" + filename and refreshes the labels. False when the
    // name is absent (the table is then dropped) or no such file exists (the
    // table is kept). A line the rules cannot place throws CatalogueError;
    // the entries before it stay and the labels are not refreshed.
    static bool LoadLanguage(std::optional<std::string> filename);
    // Bound to the language controls; English when the language has no file.
    void SetLanguage(std::string lang);
    static std::string GetText(std::string_view key);
    // The run's instance, made on demand.
    static TextManager* GetInstance();
    // The run's instance, or nullptr before there is one.
    static TextManager* instance() { return current.get(); }
    // The loaded table, or nullptr before a load found its file.
    static const TextTable* loadedTable();

    void onCreate() override;

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "TextManager"; }

  private:
    // The loaded language of the run, read by every label: the first instance made (by the
    // scene, or by the loader on demand, on an object of its own) keeps it, and a later one
    // destroys its own object.
    static eng::Handle<TextManager> current;
    // The last request, "set-" or "Load-" and the language name.
    std::string tmpJez;

    static TextManager* Instance();
    static void RefreshLabels();
};
