#pragma once

#include <QRgb>
#include <array>

#include "units/Twips.h"

namespace tavmeli {

// The look and place of one column end's label, marker, number box and scroll bar. The caption
// is the label's text and the accessible name of the box and the bar.
struct ColumnEndStyle {
    const char* caption;
    const char* labelName;
    TwipsRect labelPlace;
    const char* markerName;
    QRgb markerColour;
    const char* boxName;
    TwipsRect boxPlace;
    QRgb boxColour;
    const char* barName;
    TwipsRect barPlace;
};

// The column end page's layout, in twips.
namespace columnEndsLayout {

inline constexpr TwipsRect kInstruction{120, 240, 3975, 375};
inline constexpr TwipsRect kReportView{120, 600, 10275, 1695};
inline constexpr TwipsRect kSaveButton{5280, 2520, 375, 375};
inline constexpr TwipsRect kNumberFormatHint{6480, 2280, 3915, 255};

// The markers span the text box's height; before any column end is applied they stand just right
// of its left edge.
inline constexpr TwipsRect kMarker{0, 600, 30, 1755};
inline constexpr int kMarkerRestOffset = 30;

inline constexpr std::array<ColumnEndStyle, 2> kColumnEnds = {{
    {.caption = "End Column 1",
     .labelName = "Label1",
     .labelPlace = {0, 2640, 1395, 255},
     .markerName = "FrameCol_1",
     .markerColour = qRgb(0xFF, 0x00, 0x00),
     .boxName = "TextCol_1",
     .boxPlace = {1080, 2640, 795, 315},
     .boxColour = qRgb(0xFF, 0xC0, 0xC0),
     .barName = "HScrollCol_1",
     .barPlace = {1920, 2640, 495, 255}},
    {.caption = "End Column 2",
     .labelName = "Label2",
     .labelPlace = {2580, 2640, 1035, 255},
     .markerName = "FrameCol_2",
     .markerColour = qRgb(0x00, 0x00, 0xFF),
     .boxName = "TextCol_2",
     .boxPlace = {3660, 2580, 795, 315},
     .boxColour = qRgb(0xC0, 0xFF, 0xFF),
     .barName = "HScrollCol_2",
     .barPlace = {4500, 2640, 495, 255}},
}};

}  // namespace columnEndsLayout
}  // namespace tavmeli
