// slidingPreview: the whole picture in a small framed panel the player drags anywhere and sizes
// with the slider under it. It grows out of the options button and shrinks back into it.
#include "flow/main_menu_control.h"
#include "flow/sliding_preview_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/play_screen_look.h"
#include "scenes/kit/controls.h"

namespace {

constexpr float defaultSide = 360;
constexpr float minimumSize = 0.6f, maximumSize = 1.8f;
constexpr float frameWidth = 10;
constexpr float sliderHeight = 44;
constexpr float sliderLength = 320;
constexpr float handleSide = 60;
// The track's place on the plate under the picture, from its top-left corner: the handle's
// overhang at either end lies on the plate too.
constexpr float trackInset = 40, trackDrop = 24;
constexpr eng::Vec2 plateSize{sliderLength + 2 * trackInset, trackDrop + sliderHeight + 26};
constexpr float closeSide = 64;
// The options button's centre, where the panel comes from, from the play area's bottom-left.
constexpr eng::Vec2 markerPlace{1080 - playscreen::cardMargin - 180,
                                -playscreen::bottomBarHeight / 2};

eng::RectTransform& stretched(eng::SceneObject& parent, std::string name) {
    eng::SceneObject& o = parent.addChild(std::move(name));
    eng::RectTransform& r = kit::rectOf(o);
    r.fill();
    return r;
}

// Under the panel, on a plate that takes every press around it (a press there drags the
// panel): background, fill and handle, laid out the way Slider moves them.
eng::Slider& sizeSlider(eng::SceneObject& panel) {
    eng::SceneObject& plate = panel.addChild("SliderPlate");
    eng::RectTransform& plateRect = kit::rectOf(plate);
    plateRect.anchorMin = plateRect.anchorMax = {0, 0};
    plateRect.pivot = {0, 1};
    plateRect.sizeDelta = plateSize;
    kit::image(plate, kit::panelSprite(plateSize, 18, kit::cardFill), true);

    eng::SceneObject& track = panel.addChild("PreviewSlider");
    eng::RectTransform& r = kit::rectOf(track);
    // A fixed length from the panel's left edge, which stays put while the panel grows to the
    // right: the track does not slide away under the pointer that drags its handle.
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0, 1};
    r.anchoredPosition = {trackInset, -trackDrop};
    r.sizeDelta = {sliderLength, sliderHeight};
    auto& slider = track.addComponent<eng::Slider>();

    // Takes the presses for the slider, over its whole length.
    eng::RectTransform& background = stretched(track, "Background");
    kit::image(
        background.gameObject(),
        kit::panelSprite({sliderLength, sliderHeight}, int(sliderHeight / 2), kit::cardBorder),
        true);
    eng::RectTransform& fillArea = stretched(track, "Fill Area");
    eng::RectTransform& fill = stretched(fillArea.gameObject(), "Fill");
    fill.anchorMax = {0, 1};
    kit::image(fill.gameObject(),
               kit::panelSprite({sliderLength, sliderHeight}, int(sliderHeight / 2), kit::accent),
               false);
    eng::RectTransform& handleArea = stretched(track, "Handle Slide Area");
    eng::SceneObject& handle = handleArea.gameObject().addChild("Handle");
    eng::RectTransform& handleRect = kit::rectOf(handle);
    handleRect.anchorMin = {0, 0};
    handleRect.anchorMax = {0, 1};
    handleRect.sizeDelta = {handleSide, handleSide - sliderHeight};
    // Takes its presses too: the half of it past the track's end is the slider's as well.
    kit::image(handle,
               kit::panelSprite({handleSide, handleSide}, int(handleSide / 2), eng::Color::white(),
                                6, kit::accent),
               true);
    slider.minValue = minimumSize;
    slider.maxValue = maximumSize;
    slider.handle = &handle;
    slider.fill = &fill.gameObject();
    slider.setValueWithoutNotify(1);
    return slider;
}

} // namespace

void buildSlidingPreview(eng::SceneObject& gameCanvas, MainMenuControl& control) {
    // The panel's places count from the bottom-left of the play area, between the two bars.
    eng::SceneObject& area = gameCanvas.addChild("PreviewArea");
    eng::RectTransform& areaRect = kit::rectOf(area);
    areaRect.fill();
    areaRect.sizeDelta = {0, -(playscreen::bottomBarHeight + playscreen::topBarHeight)};
    areaRect.anchoredPosition = {0, (playscreen::bottomBarHeight - playscreen::topBarHeight) / 2};

    eng::SceneObject& marker = area.addChild("slidingPreviewMarker");
    eng::RectTransform& markerRect = kit::rectOf(marker);
    markerRect.anchorMin = markerRect.anchorMax = {0, 0};
    markerRect.anchoredPosition = markerPlace;
    markerRect.sizeDelta = {0, 0};

    eng::SceneObject& panel = area.addChild("slidingPreview");
    eng::RectTransform& rect = kit::rectOf(panel);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.sizeDelta = {defaultSide, defaultSide};
    // The picture; the play flow sets it for each board.
    kit::image(panel, nullptr, true);
    auto& preview = panel.addComponent<SlidingPreviewControl>();
    preview.defaultPreviewSize = defaultSide;
    preview.previewRect = &rect;
    preview.canvas = &kit::rectOf(gameCanvas);
    preview.hidePosRectT = &markerRect;

    // A frame over the picture's edge, so it reads as a card lifted off the board.
    eng::RectTransform& frame = stretched(panel, "Frame");
    frame.sizeDelta = {frameWidth, frameWidth};
    kit::image(frame.gameObject(),
               kit::panelSprite({defaultSide + frameWidth, defaultSide + frameWidth}, 18,
                                eng::Color::clear(), int(frameWidth), kit::cardFill),
               false);

    eng::Slider& slider = sizeSlider(panel);
    slider.onValueChanged.push_back(eng::bind(preview, &SlidingPreviewControl::OnSliderChange));
    preview.previewSlider = &slider;

    eng::SceneObject& close = panel.addChild("CloseButton");
    eng::RectTransform& closeRect = kit::rectOf(close);
    closeRect.anchorMin = closeRect.anchorMax = closeRect.pivot = {1, 1};
    closeRect.anchoredPosition = {-14, -14};
    closeRect.sizeDelta = {closeSide, closeSide};
    kit::image(close,
               kit::panelSprite({closeSide, closeSide}, int(closeSide / 2), kit::cardFill, 3,
                                kit::cardBorder),
               true);
    kit::button(close, control, kit::on(preview, &SlidingPreviewControl::HidePanel));
    kit::text(kit::node(close, "Glyph", {0, 2}, {closeSide, closeSide}), "\u2715", 30,
              kit::textColour);

    control.options.slidingPreview = &preview;
    panel.setActive(false);
}
