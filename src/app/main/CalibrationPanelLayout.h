#pragma once

// The calibration panel's controls in twips, in the order they are created (which is their tab
// order and, for the buttons on the picture, their stacking order).
#include <QColor>

#include "app/main/CalibrationPanel.h"
#include "units/Twips.h"

namespace tavmeli {

// A button: its background colour (none keeps the panel's), the member that holds it and the
// slot its click runs.
struct CalibrationButtonRow {
    const char* objectName;
    const char* caption;
    TwipsRect rect;
    const char* colour;
    QPushButton* CalibrationPanel::*button;
    void (CalibrationPanel::*clicked)();
};

// A test box, where the operator types the value to look for on the chart.
struct CalibrationEditRow {
    const char* objectName;
    const char* accessibleName;
    TwipsRect rect;
    QLineEdit* CalibrationPanel::*edit;
};

// A test button with the box beneath it.
struct CalibrationTestRow {
    CalibrationButtonRow button;
    CalibrationEditRow edit;
};

// An offset bar and the button that shows its offset.
struct CalibrationBarRow {
    GridEdge edge;
    const char* objectName;
    const char* accessibleName;
    TwipsRect rect;
    QScrollBar* CalibrationPanel::*bar;
    QPushButton* CalibrationPanel::*button;
};

struct CalibrationPanelLayout {
    using Panel = CalibrationPanel;

    static constexpr TwipsRect kPanel{8880, 600, 5115, 4155};
    static constexpr QRgb kPanelColour = qRgb(0xFF, 0xC0, 0xC0);
    // The captions must fit buttons of 795 twips.
    static constexpr int kCaptionPoints = 7;
    static constexpr int kClosePoints = 12;

    // Green buttons mark edges, blue ones measure the chart, red ones show the trial offsets.
    static constexpr const char* kGreen = "#C0FFC0";
    static constexpr const char* kBlue = "#C0C0FF";
    static constexpr const char* kRed = "#FF8080";
    static constexpr const char* kYellow = "#FFFFC0";

    // clang-format off
    static constexpr CalibrationButtonRow kMarkerButtons[] = {
        {"ComCalGraphTop",    "Graph Top",    {900, 360, 795, 435},   kGreen,
         &Panel::m_graphTopButton,    &Panel::moveMarkerToGraphTop},
        {"ComCalGraphLeft",   "Graph Left",   {240, 1200, 795, 435},  kGreen,
         &Panel::m_graphLeftButton,   &Panel::moveMarkerToGraphLeft},
        {"ComCalGraphHeight", "Graph Height", {3660, 120, 795, 435},  kBlue,
         &Panel::m_graphHeightButton, &Panel::showGraphHeight},
        {"ComCalGraphWidth",  "Graph Width",  {4260, 600, 795, 435},  kBlue,
         &Panel::m_graphWidthButton,  &Panel::showGraphWidth},
        {"ComCalPlotMinX",    "Plot Min X",   {960, 1680, 795, 435},  kGreen,
         &Panel::m_plotMinXButton,    &Panel::moveMarkerToPlotMinX},
        {"ComPlotMaxX",       "Plot Max X",   {3720, 1440, 795, 435}, kGreen,
         &Panel::m_plotMaxXButton,    &Panel::moveMarkerToPlotMaxX},
        {"ComCalPlotMinY",    "Plot Min Y",   {1080, 3240, 795, 435}, kGreen,
         &Panel::m_plotMinYButton,    &Panel::moveMarkerToPlotMinY},
        {"ComCalPlotMaxY",    "Plot Max Y",   {2220, 600, 795, 435},  kGreen,
         &Panel::m_plotMaxYButton,    &Panel::moveMarkerToPlotMaxY},
        {"ComCalGridLeft",    "Grid Left",    {1800, 1980, 795, 435}, kRed,
         &Panel::m_gridLeftButton,    &Panel::moveMarkerToGridLeft},
        {"ComCalGridRight",   "Grid Right",   {3420, 1980, 795, 435}, kRed,
         &Panel::m_gridRightButton,   &Panel::moveMarkerToGridRight},
        {"ComCalGridTop",     "Grid Top",     {3060, 900, 795, 435},  kRed,
         &Panel::m_gridTopButton,     &Panel::moveMarkerToGridTop},
        {"ComCalGridBottom",  "Grid Bottom",  {3060, 2880, 795, 435}, kRed,
         &Panel::m_gridBottomButton,  &Panel::moveMarkerToGridBottom},
    };

    static constexpr CalibrationTestRow kTests[] = {
        {{"ComCalTestX", "Text X", {2100, 3000, 795, 315}, kYellow,
          &Panel::m_testXButton, &Panel::testVolume},
         {"TextCalTestX", "Test X value", {2100, 3300, 855, 315}, &Panel::m_testXEdit}},
        {{"ComCalTestY", "Test Y", {1380, 960, 795, 315}, kYellow,
          &Panel::m_testYButton, &Panel::testElevation},
         {"TextCalTestY", "Test Y value", {1380, 1260, 855, 315}, &Panel::m_testYEdit}},
    };

    static constexpr CalibrationButtonRow kCommandButtons[] = {
        {"ComCalApply", "Apply", {3900, 3720, 1095, 375}, nullptr,
         &Panel::m_applyButton, &Panel::applyCalibration},
        {"ComCalHide",  "X",     {4800, 0, 315, 315},     nullptr,
         &Panel::m_closeButton, &Panel::closePanel},
    };

    static constexpr CalibrationBarRow kOffsetBars[] = {
        {GridEdge::Left,   "HScrollCalGridLeft",   "Grid left offset",   {1560, 2400, 495, 255},
         &Panel::m_gridLeftBar,   &Panel::m_gridLeftButton},
        {GridEdge::Right,  "HScrollCalGridRight",  "Grid right offset",  {3960, 2400, 495, 255},
         &Panel::m_gridRightBar,  &Panel::m_gridRightButton},
        {GridEdge::Top,    "VScrollCalGridTop",    "Grid top offset",    {3840, 660, 255, 495},
         &Panel::m_gridTopBar,    &Panel::m_gridTopButton},
        {GridEdge::Bottom, "VScrollCalGridBottom", "Grid bottom offset", {3840, 3060, 255, 495},
         &Panel::m_gridBottomBar, &Panel::m_gridBottomButton},
    };
    // clang-format on
};

}  // namespace tavmeli
