// fuzz_project_file: the .acv reader, and what Save Data writes of the curve it read. The rows as
// they stand, written and read again, read back as the same texts; a file that File › Open reads
// under either decimal sign, saved and opened again under that sign, reads without a problem, with
// the same cells, and saves to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "curve/ProjectFile.h"
#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"

namespace {

void checkSameRows(const tavmeli::StorageCurve& again, const tavmeli::StorageCurve& read) {
    tavmeli::fuzzing::check(again.size() == read.size(),
                            "a saved curve reads back with as many rows");
    for (std::size_t row = 0; row < read.size(); ++row) {
        tavmeli::fuzzing::check(again[row] == read[row],
                                "every saved cell reads back as the same text");
    }
}

// The rows as they stand, no decimal sign decided.
void rowsReadBack(std::string_view bytes) {
    using namespace tavmeli;
    StorageCurve read;
    appendProjectFileRows(bytes, read);
    const std::string saved = projectFileText(read);
    StorageCurve again;
    fuzzing::check(appendProjectFileRows(saved, again), "a saved curve reads without a failure");
    checkSameRows(again, read);
    fuzzing::check(projectFileText(again) == saved,
                   "saving the read-back curve gives the same bytes");
}

// File › Open and Save Data under the user's decimal sign.
void openSaveOpen(std::string_view bytes, const tavmeli::NumberSeparators& userFormat) {
    using namespace tavmeli;
    const ProjectFileReading read = readProjectFile(bytes, userFormat);
    if (!read.ok()) {
        fuzzing::check(read.curve.empty(), "a file refused gives no rows");
        return;
    }
    const std::string saved = projectFileText(read.curve);
    const ProjectFileReading again = readProjectFile(saved, userFormat);
    fuzzing::check(again.ok(), "a saved curve opens without a problem");
    checkSameRows(again.curve, read.curve);
    fuzzing::check(projectFileText(again.curve) == saved,
                   "saving the opened-again curve gives the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    rowsReadBack(bytes);
    openSaveOpen(bytes, tavmeli::NumberSeparators::point());
    openSaveOpen(bytes, tavmeli::NumberSeparators::comma());
    return 0;
}
