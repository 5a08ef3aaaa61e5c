#pragma once

namespace tavmeli {

class Application;

// Ends the import: builds the cumulative curve of the depth slices and hands it to the main
// window, which shows it in its table and chart with the volume query enabled, then hides the
// three wizard pages. False at the first step that fails, after the message "No valid data in
// Grid!" (with the offending text and its line in the report where a text stopped the build); the
// main window then keeps the curve it showed.
bool showCurveFromSlices(Application& app);

}  // namespace tavmeli
