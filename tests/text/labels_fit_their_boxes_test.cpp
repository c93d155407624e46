// Every label of every panel of the main scene, in each of the 25 languages, measured as the
// desktop lays it out against the box it is drawn in: none runs past its box, shrunk and broken
// into lines as far as its smallest size allows.
#include <gtest/gtest.h>

#include <sstream>

#include "every_panel.h"
#include "localisation/languages.h"

namespace {

class LabelsFitTheirBoxes : public EveryPanel {};

TEST_F(LabelsFitTheirBoxes, InEveryLanguageOnEveryPanel) {
    open();
    std::ostringstream overflowing;
    int measured = 0;
    for (const Language& language : languages) {
        speak(language.index);
        for (const std::string& panel : panels()) {
            visit(panel);
            const eng::DrawList list = eng::buildDrawList();
            for (const eng::DrawItem* item : texts(list)) {
                ++measured;
                const auto shown = renderer.texts().layout(*item);
                if (!shown.fits(item->box))
                    overflowing << language.code << ": " << describe(*item) << " is " << shown.width
                                << "x" << shown.height << " at " << shown.pixels << " px in "
                                << item->box.width << "x" << item->box.height << "\n";
            }
        }
    }
    EXPECT_EQ(overflowing.str(), "");
    EXPECT_GT(measured, 3000); // every panel was on screen, in every language
}

} // namespace
