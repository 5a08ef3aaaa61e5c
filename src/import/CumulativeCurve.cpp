/*
 * Fills a grid with depths and running volumes from depth slices: a header, a zero row, then a row
 * for each further slice. The sum is carried as the formatted text of the row above and parsed
 * back at each step.
 */
#include "import/CumulativeCurve.h"

#include <optional>

#include "common/NumberText.h"

namespace tavmeli {

bool writeCumulativeCurve(TextGrid& grid, const std::vector<DepthSlice>& slices,
                          const NumberFormat& format) {
    grid.clear();
    grid.setRows(2);
    grid.setTextMatrix(0, 0, "Water Depth");
    grid.setTextMatrix(0, 1, "Cummulative Volume");
    // slices[0] is never read: the curve starts at the depth of slices[1], with volume zero.
    if (slices.size() < 2) {
        return false;
    }
    // Zero volume, in the user's decimal sign so that it reads back like every later row.
    std::string previous = "0" + format.decimalSeparator + "0";
    grid.setTextMatrix(1, 0, slices[1].initialDepth);
    grid.setTextMatrix(1, 1, previous);
    grid.reserveRows(static_cast<int>(slices.size()));
    for (std::size_t k = 2; k < slices.size(); ++k) {
        const DepthSlice& before = slices[k - 1];
        const std::string& volumeText =
            before.cutVolume.empty() ? before.fillVolume : before.cutVolume;
        const std::optional<float> volume = toSingleLocale(volumeText, format);
        const std::optional<float> sumBefore = toSingleLocale(previous, format);
        // A text that is not a number stops here with the earlier rows already written, so a false
        // result can leave a partial grid.
        if (!volume || !sumBefore) {
            return false;
        }
        // Volumes 5 and 7 in slices[2] and slices[3] give the sums 5 and 12 after the zero row.
        const float sum = *volume + *sumBefore;
        previous = formatHashPoint0(static_cast<double>(sum), format);
        grid.addRow(slices[k].initialDepth, previous);
    }
    return true;
}

}  // namespace tavmeli
