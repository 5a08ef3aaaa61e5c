#include "platform/terrain/ElevationReading.h"

#include <gdal_priv.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/terrain/GdalErrorCapture.h"

namespace tavmeli {
namespace {

// About this many bytes per read: whole rows of blocks, few calls, and the rows still in the
// processor's cache when they are converted.
constexpr std::size_t bytesPerRead = std::size_t{4} << 20;

constexpr float noCell = std::numeric_limits<float>::quiet_NaN();

// The band's nodata value as the float a cell holds, when the band has one that a float can be.
std::optional<float> nodataOf(GDALRasterBand& band) {
    int hasNodata = 0;
    const double nodata = band.GetNoDataValue(&hasNodata);
    if (hasNodata == 0 || !std::isfinite(nodata) ||
        std::abs(nodata) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;  // a NaN or infinite nodata is caught as not finite anyway
    }
    return static_cast<float>(nodata);
}

struct CellTally {
    std::size_t counted = 0;
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -std::numeric_limits<float>::infinity();
};

// Converts the cells [begin, end) of one row in place. The tally is kept in locals meanwhile: a
// store through it could alias the cells and would be made for every cell.
void convertRun(float* cells, int begin, int end, std::optional<float> nodata, float scale,
                CellTally& tally) {
    const float missing = nodata.value_or(noCell);
    std::size_t counted = 0;
    float lowest = tally.lowest;
    float highest = tally.highest;
    for (int i = begin; i < end; ++i) {
        const float z = cells[i];
        if (z == missing || !(std::abs(z) <= std::numeric_limits<float>::max())) {
            cells[i] = noCell;
            continue;
        }
        const float metres = z * scale;
        cells[i] = metres;
        lowest = std::min(lowest, metres);
        highest = std::max(highest, metres);
        ++counted;
    }
    tally.counted += counted;
    tally.lowest = lowest;
    tally.highest = highest;
}

void convertRow(float* row, int width, const std::vector<CellSpan>* spans,
                std::optional<float> nodata, float scale, CellTally& tally) {
    if (spans == nullptr) {
        convertRun(row, 0, width, nodata, scale, tally);
        return;
    }
    int done = 0;
    for (const CellSpan span : *spans) {
        std::fill(row + done, row + span.begin, noCell);
        convertRun(row, span.begin, span.end, nodata, scale, tally);
        done = span.end;
    }
    std::fill(row + done, row + width, noCell);
}

// The band's own mask of valid cells (an internal or .msk mask, or an alpha band), when it has
// one beyond its nodata value.
GDALRasterBand* maskOf(GDALRasterBand& band) {
    const int flags = band.GetMaskFlags();
    if ((flags & (GMF_ALL_VALID | GMF_NODATA)) != 0) {
        return nullptr;
    }
    return band.GetMaskBand();
}

// Cells the mask marks invalid (0) become NaN.
bool applyMask(GDALRasterBand& mask, int top, int width, int rows, float* cells,
               std::vector<std::uint8_t>& valid) {
    valid.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    if (mask.RasterIO(GF_Read, 0, top, width, rows, valid.data(), width, rows, GDT_Byte, 0, 0,
                      nullptr) != CE_None) {
        return false;
    }
    for (std::size_t i = 0; i < valid.size(); ++i) {
        if (valid[i] == 0) {
            cells[i] = noCell;
        }
    }
    return true;
}

}  // namespace

ElevationReading readElevations(GDALRasterBand& band,
                                const std::vector<std::vector<CellSpan>>* spans,
                                float metresPerUnit,
                                const std::function<bool(double fraction)>& progress,
                                TerrainModel& model) {
    GdalErrorCapture errors;
    const int width = model.width;
    const int height = model.height;
    int blockWidth = 0;
    int blockHeight = 0;
    band.GetBlockSize(&blockWidth, &blockHeight);
    blockHeight = std::clamp(blockHeight, 1, std::max(1, height));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(float);
    const std::size_t blockRowBytes = rowBytes * static_cast<std::size_t>(blockHeight);
    const int rowsPerRead =
        blockHeight * static_cast<int>(std::max<std::size_t>(1, bytesPerRead / blockRowBytes));
    const std::optional<float> nodata = nodataOf(band);
    GDALRasterBand* mask = maskOf(band);
    std::vector<std::uint8_t> valid;
    CellTally tally;
    for (int top = 0; top < height; top += rowsPerRead) {
        if (progress && !progress(static_cast<double>(top) / height)) {
            return {true, {}};
        }
        const int rows = std::min(rowsPerRead, height - top);
        float* first = model.cells.data() + static_cast<std::size_t>(top) * width;
        if (band.RasterIO(GF_Read, 0, top, width, rows, first, width, rows, GDT_Float32, 0, 0,
                          nullptr) != CE_None ||
            (mask != nullptr && !applyMask(*mask, top, width, rows, first, valid))) {
            return {false, QStringLiteral("Cannot read the cells of rows %1 to %2: %3")
                               .arg(top + 1)
                               .arg(top + rows)
                               .arg(errors.reason(QStringLiteral("the read failed")))};
        }
        for (int row = 0; row < rows; ++row) {
            const auto* rowSpans =
                spans != nullptr
                    ? &(*spans)[static_cast<std::size_t>(top) + static_cast<std::size_t>(row)]
                    : nullptr;
            convertRow(first + static_cast<std::size_t>(row) * width, width, rowSpans, nodata,
                       metresPerUnit, tally);
        }
    }
    if (progress && !progress(1.0)) {
        return {true, {}};
    }
    model.countedCells = tally.counted;
    model.lowest = tally.counted > 0 ? tally.lowest : 0.0F;
    model.highest = tally.counted > 0 ? tally.highest : 0.0F;
    return {};
}

}  // namespace tavmeli
