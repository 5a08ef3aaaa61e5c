#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "curve/StorageCurve.h"
#include "import/CumulativeCurveBuilder.h"
#include "import/DepthSliceList.h"
#include "numbers/DecimalSign.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

class Application;
class ColumnEndsPage;

// The window that shows the imported curve, as the import asks it: to go on once the curve it
// shows may go (after asking about its unsaved changes, and saving them when asked to), and to
// show the curve just put in the application's model (false when it cannot).
struct ImportedCurveWindow {
    std::function<void(std::function<void()> then)> settleUnsavedChanges;
    std::function<bool()> showImportedCurve;
};

// The cumulative curve of the depth slices with the checks it must pass before the main window
// shows it: built aside (no Qt, nothing shared), so that it can run on a worker thread.
struct SlicesCurve {
    StorageCurve curve;
    ReportCurveBuild build;
    // The report's decimal sign, worked out only for a refusal that names it.
    std::optional<DecimalSign> reportSign;
    // Whether the chart's from-data scale finds numbers in the first and last rows.
    bool chartRangeFound = false;
    // Whether the first row's depth is a number (which end of the curve the scale misses).
    bool firstDepthIsNumber = false;
};

// Builds the curve of the slices and checks it, in the user's number format. Ends soon after
// `stop` turns true, with the build's problem Stopped.
SlicesCurve buildSlicesCurve(const DepthSliceList& slices, const NumberSeparators& userFormat,
                             const std::atomic<bool>* stop = nullptr);

// Ends the import with the curve built from the application's depth slices: puts it in the
// application's model and has the window show it in its table and chart with the volume query
// enabled, then calls `shown`. Nothing more at the first step that fails, after the message "No
// valid data in Grid!" (with the offending text and its line in the report, as the column editor
// knows it, where a text stopped the build), nor when the window's curve may not go; the window
// then keeps the curve it showed.
void showCurveFromSlices(Application& app, const ImportedCurveWindow& window,
                         const ColumnEndsPage* columnEnds, SlicesCurve built,
                         std::function<void()> shown);

}  // namespace tavmeli
