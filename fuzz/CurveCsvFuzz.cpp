// fuzz_cli_csv: the command-line companion's curve CSV reader. A curve read and written as CSV
// reads back with as many rows, and writing that again gives the same bytes. The conversion to a
// project file keeps the values: CSV cells that read as a curve (each column's decimal sign decided
// as File › Open decides it) give a project file that Open reads as the same cells, and a project
// file Open reads gives a CSV that reads as the same cells again. The import the command line and
// the windows share writes a project file that Open reads as itself. A file the plain-row scan
// takes as opening as written does so, and so does the command line's import that the scan passes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "curve/CurveCsv.h"
#include "curve/CurveCsvReader.h"
#include "curve/ProjectFile.h"
#include "curve/StorageCurve.h"
#include "import/ReportImport.h"
#include "import/ReportSliceImport.h"
#include "import/RowsBlock.h"

namespace {

using namespace tavmeli;

bool sameCells(const StorageCurve& first, const StorageCurve& second) {
    if (first.size() != second.size()) {
        return false;
    }
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i].elevation != second[i].elevation || first[i].volume != second[i].volume) {
            return false;
        }
    }
    return true;
}

// The CSV's cells as convert reads them, written as a project file and opened again.
void checkCsvToProjectFile(const StorageCurve& cells, const CurveCsvReading& reading) {
    const CurveCsvNumbers numbers = readCurveCsvNumbers(cells, reading.rowLines);
    if (!numbers.ok()) {
        return;
    }
    const ProjectFileReading opened =
        readProjectFile(projectFileText(numbers.curve), NumberSeparators::point());
    fuzzing::check(opened.ok(), "a converted CSV opens as a project file");
    fuzzing::check(sameCells(opened.curve, numbers.curve),
                   "a converted CSV opens with the values read from the CSV");
}

// The input as a project file: what Open reads, written as CSV and read as convert reads it.
void checkProjectFileToCsv(std::string_view text) {
    const ProjectFileReading opened = readProjectFile(text, NumberSeparators::point());
    if (!opened.ok() || opened.curve.empty()) {
        return;
    }
    const std::string csv = curveCsvText(opened.curve);
    StorageCurve cells;
    const CurveCsvReading reading = readCurveCsv(csv, cells);
    fuzzing::check(reading.outcome == CurveCsvOutcome::Read,
                   "a converted project file reads as CSV");
    const CurveCsvNumbers numbers = readCurveCsvNumbers(cells, reading.rowLines);
    if (numbers.problem == CurveCsvNumbersProblem::FirstRowNotNumbers ||
        numbers.problem == CurveCsvNumbersProblem::LastRowNotNumbers ||
        numbers.problem == CurveCsvNumbersProblem::LineBreakInCell) {
        return;  // refused by File › Open and by convert alike
    }
    fuzzing::check(numbers.ok(), "a converted project file's CSV reads as numbers");
    fuzzing::check(sameCells(numbers.curve, opened.curve),
                   "a converted project file's CSV reads with the values Open read");
}

// The input as a project file the plain-row scan passes: Open reads it as the bytes written.
void checkPlainRows(std::string_view text) {
    if (!scanPlainRows(text).opensAsWritten()) {
        return;
    }
    const ProjectFileReading opened = readProjectFile(text, NumberSeparators::point());
    fuzzing::check(opened.ok(), "plain rows open as a project file");
    fuzzing::check(projectFileText(opened.curve) == text, "plain rows open as the bytes written");
}

// The input as a report, cut at column ends taken from its first two bytes: what the import
// writes opens as itself.
void checkImport(std::string_view text) {
    if (text.size() < 2) {
        return;
    }
    const auto end = [](char c) {
        return static_cast<std::int16_t>(static_cast<unsigned char>(c) % 81);
    };
    std::string project;
    const ReportImportResult result = importReportBySlices(
        text.substr(2), {end(text[0]), end(text[1])}, NumberSeparators::point(), project);
    if (!result.ok()) {
        return;
    }
    const ProjectFileReading opened = readProjectFile(project, NumberSeparators::point());
    fuzzing::check(opened.ok(), "an imported report opens as a project file");
    fuzzing::check(projectFileText(opened.curve) == project,
                   "an imported report opens with the values it was written with");
    // The command line's import, which is not read back when its scan finds the rows plain.
    std::string withPoint;
    const ReportImportResult point = importReportAsProjectFile(
        text.substr(2), {end(text[0]), end(text[1])}, NumberSeparators::point(), withPoint);
    if (point.opensAsWritten) {
        checkPlainRows(withPoint);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkProjectFileToCsv(text);
    checkPlainRows(text);
    checkImport(text);
    StorageCurve read;
    const CurveCsvReading first = readCurveCsv(text, read);
    if (read.empty()) {
        return 0;
    }
    if (first.outcome == CurveCsvOutcome::Read) {
        checkCsvToProjectFile(read, first);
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
