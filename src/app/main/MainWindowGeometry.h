#pragma once

#include "units/Twips.h"
#include "window/MainWindowLayoutRules.h"

// The main window's controls as laid out, in twips in their parents' coordinates. The layout
// rules move and size some of them again on every resize.
namespace tavmeli::main_window {

// The work panel's controls.
inline constexpr TwipsRect kCalibrateButton{3120, 0, 975, 315};
inline constexpr TwipsRect kCurveTable{120, 360, 5415, 4335};
inline constexpr TwipsRect kCurveChart{kChartLeft, kChartTop, 3615, 2535};
inline constexpr TwipsRect kQueryPanel{kEntryPanelLeft, 5040, 13875, kEntryPanelHeight};
// The calibration marker's size; the calibration panel places it.
inline constexpr int kMarkerWidth = 375;
inline constexpr int kMarkerHeight = 495;
// Where the level indicator bars lie until they first mark a level.
inline constexpr TwipsRect kHorizontalBarStart{6720, 2280, 555, 30};
inline constexpr TwipsRect kVerticalBarStart{6720, 2280, 30, 1000};

// The query panel's data-entry group, and the controls inside it.
inline constexpr TwipsRect kDataEntryGroup{240, 240, 9255, 2055};
inline constexpr TwipsRect kDateLabel{120, 720, 480, 255};
inline constexpr TwipsRect kYearLabel{840, 480, 600, 255};
inline constexpr TwipsRect kMonthLabel{1560, 480, 720, 255};
inline constexpr TwipsRect kDayLabel{2640, 480, 600, 255};
inline constexpr TwipsRect kYearList{600, 720, 855, 315};
inline constexpr TwipsRect kMonthList{1560, 720, 855, 315};
inline constexpr TwipsRect kDayList{2520, 720, 855, 315};
inline constexpr TwipsRect kTimeLabel{3840, 720, 480, 255};
inline constexpr TwipsRect kHourBox{4320, 720, 615, 285};
inline constexpr TwipsRect kTimeSeparator{4920, 720, 120, 255};
inline constexpr TwipsRect kMinuteBox{5040, 720, 615, 285};
inline constexpr TwipsRect kLevelLabel{120, 1440, 1680, 255};
inline constexpr TwipsRect kLevelBox{1800, 1440, 1695, 315};
inline constexpr TwipsRect kVolumeResultBox{3840, 1440, 1695, 315};
inline constexpr TwipsRect kGetVolumeButton{4320, 1440, 1335, 315};

// The query panel's display boxes and their labels.
inline constexpr TwipsRect kLevelDisplayLabel{10920, 360, 1215, 255};
inline constexpr TwipsRect kLevelDisplay{10440, 600, 2055, 615};
inline constexpr TwipsRect kVolumeDisplayLabel{11040, 1320, 1215, 255};
inline constexpr TwipsRect kVolumeDisplay{10440, 1560, 2055, 615};
inline constexpr TwipsRect kLevelUnitLabel{12600, 840, 975, 255};
inline constexpr TwipsRect kVolumeUnitLabel{12600, 1800, 1095, 255};

}  // namespace tavmeli::main_window
