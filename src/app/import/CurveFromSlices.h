#pragma once

namespace tavmeli {

class Application;

// Ends the import: builds the cumulative curve of the depth slices and hands it to the main
// window, which shows it in its table and chart with the volume query enabled, then hides the
// three wizard pages. False at the first step that fails: slices that give no curve leave the
// main window as it was; a curve whose first or last depth the chart cannot read stays in the
// table.
bool showCurveFromSlices(Application& app);

}  // namespace tavmeli
