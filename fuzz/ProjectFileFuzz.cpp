// fuzz_project_file: the .acv reader, and what Save Data writes of the curve it read. The rows as
// they stand, written and read again, read back as the same texts; a file that File › Open reads
// under either decimal sign, saved and opened again under that sign, reads without a problem, with
// the same cells, and saves to the same bytes; saved under one decimal sign and opened under the
// other, it reads without a problem and with the same numbers as the file itself opened there.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "curve/ProjectFile.h"
#include "curve/StorageCurve.h"
#include "numbers/NumberParsing.h"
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

// Whether two cells, each read in its own user's format, are the same number (both no number,
// or equal values of the same sign: -0 and 0 are told apart).
bool sameNumber(std::string_view one, const tavmeli::NumberSeparators& oneFormat,
                std::string_view other, const tavmeli::NumberSeparators& otherFormat) {
    const std::optional<double> a = tavmeli::toDoubleLocale(one, oneFormat);
    const std::optional<double> b = tavmeli::toDoubleLocale(other, otherFormat);
    if (!a || !b) {
        return !a && !b;
    }
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

// File › Open and Save Data under one decimal sign, then File › Open under another: the numbers
// of the file itself opened there.
void saveUnderOneOpenUnderOther(std::string_view bytes, const tavmeli::NumberSeparators& savedIn,
                                const tavmeli::NumberSeparators& openedIn) {
    using namespace tavmeli;
    const ProjectFileReading read = readProjectFile(bytes, savedIn);
    if (!read.ok()) {
        return;
    }
    const ProjectFileReading there = readProjectFile(projectFileText(read.curve), openedIn);
    fuzzing::check(there.ok(), "a curve saved under one decimal sign opens under the other");
    const ProjectFileReading direct = readProjectFile(bytes, openedIn);
    fuzzing::check(direct.ok(), "a file that opens under one decimal sign opens under the other");
    fuzzing::check(there.curve.size() == read.curve.size(),
                   "a curve saved under one decimal sign opens under the other with its rows");
    for (std::size_t row = 0; row < there.curve.size(); ++row) {
        const CurveRowView found = there.curve[row];
        const CurveRowView expected = direct.curve[row];
        fuzzing::check(sameNumber(found.elevation, openedIn, expected.elevation, openedIn) &&
                           sameNumber(found.volume, openedIn, expected.volume, openedIn),
                       "a curve saved under one decimal sign opens under the other with the "
                       "same numbers");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tavmeli::NumberSeparators point = tavmeli::NumberSeparators::point();
    const tavmeli::NumberSeparators comma = tavmeli::NumberSeparators::comma();
    rowsReadBack(bytes);
    openSaveOpen(bytes, point);
    openSaveOpen(bytes, comma);
    saveUnderOneOpenUnderOther(bytes, point, comma);
    saveUnderOneOpenUnderOther(bytes, comma, point);
    return 0;
}
