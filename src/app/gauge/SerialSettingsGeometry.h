#pragma once

#include "units/Twips.h"

// The serial settings dialog's layout in twips. The pages' controls are given from the tab
// control's corner; the port rows' tops are in the dialog's table of rows.
namespace tavmeli::serialSettingsGeometry {

// 6645 x 5130 twips is the size of the inside: with the window system's border and caption
// taken off it, the tab control (down to 4815 twips) would be cut off at the bottom.
inline constexpr int kInsideWidth = 6645;
inline constexpr int kInsideHeight = 5130;
inline constexpr TwipsRect kTabs{120, 120, 6255, 4695};

// A port row's label and list box, at the row's top.
constexpr TwipsRect rowLabel(int top) {
    return {480, top, 1335, 255};
}
constexpr TwipsRect rowBox(int top) {
    return {2280, top, 1455, 315};
}

inline constexpr TwipsRect kOkButton{4800, 3120, 1095, 375};
inline constexpr TwipsRect kApplyButton{4800, 3600, 1095, 375};
inline constexpr TwipsRect kCancelButton{4800, 4080, 1095, 375};

inline constexpr TwipsRect kDataLog{240, 600, 5775, 3855};

}  // namespace tavmeli::serialSettingsGeometry
