// fuzz_cli_csv: the command-line companion's curve CSV reader. A curve read and written as CSV
// reads back with as many rows, and writing that again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "curve/CurveCsv.h"
#include "curve/CurveCsvReader.h"
#include "curve/StorageCurve.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavmeli;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    StorageCurve read;
    readCurveCsv(text, read);
    if (read.empty()) {
        return 0;
    }
    const std::string written = curveCsvText(read);
    StorageCurve again;
    const CurveCsvReading reading = readCurveCsv(written, again);
    fuzzing::check(reading.outcome == CurveCsvOutcome::Read,
                   "a written CSV reads without a failure");
    fuzzing::check(again.size() == read.size(), "a written CSV reads back with as many rows");
    fuzzing::check(curveCsvText(again) == written,
                   "writing the read-back curve gives the same bytes");
    return 0;
}
