#pragma once

namespace tavmeli {

class Application;

// Ends the import: writes the cumulative curve of the depth slices into the main window's grid,
// rebuilds the chart data, sets the chart up from the data, brings the work panel forward with
// the volume query enabled and hides the three wizard pages. False at the first step that fails;
// the steps before it stay done, except that slices which give no curve leave the main grid as it
// was.
bool showCurveFromSlices(Application& context);

}  // namespace tavmeli
