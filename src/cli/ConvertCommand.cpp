// tavmeli-cli convert IN OUT [--to csv|acv]: a project file to CSV, or CSV to a project file.
#include <algorithm>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/FileArguments.h"
#include "cli/ProjectFileCheck.h"
#include "curve/CurveCsv.h"
#include "curve/CurveCsvReader.h"
#include "curve/ProjectFile.h"
#include "import/RowsBlock.h"

namespace tavmeli::cli {
namespace {

enum class Format { Acv, Csv };

// fileEnding gives lower case, so "A.CSV" counts as CSV. Another ending gives nothing, and
// runConvert decides whether that is an error, since --to can stand in for the ending.
std::optional<Format> formatOfEnding(const std::string& name) {
    const std::string ending = fileEnding(name);
    if (ending == ".acv") {
        return Format::Acv;
    }
    if (ending == ".csv") {
        return Format::Csv;
    }
    return std::nullopt;
}

// Only ';' is told apart; any other character is shown as a comma.
std::string separatorName(char separator) {
    return separator == ';' ? "\";\"" : "\",\"";
}

// Meant for a reading that failed: Read gives an empty text, so the caller tests the outcome
// first. The line number is not part of the text; the caller puts it in front.
std::string csvFailure(const CurveCsvReading& reading) {
    switch (reading.outcome) {
        case CurveCsvOutcome::NoHeader:
            return "the first line must be the header elevation,volume (or elevation;volume); "
                   "read with " +
                   separatorName(reading.separator) + " as the separator it holds " +
                   std::to_string(reading.headerFields) +
                   (reading.headerFields == 1 ? " field" : " fields");
        case CurveCsvOutcome::WrongFieldCount:
            return "a row must hold two fields, the elevation and the volume, separated by " +
                   separatorName(reading.separator);
        case CurveCsvOutcome::UnclosedQuote:
            return "a quoted field is not closed";
        case CurveCsvOutcome::NoRows:
            return "no row follows the header";
        case CurveCsvOutcome::Read:
            break;
    }
    return "";
}

// The three refusals that a project file's cells share with a CSV's go through refusedCellText, so
// both kinds of file are refused in the same words. The other cases are worded here, and None
// gives an empty text.
std::string numbersFailure(const CurveCsvNumbers& numbers) {
    switch (numbers.problem) {
        case CurveCsvNumbersProblem::LineBreakInCell:
            return quotedForMessage(numbers.cellText) +
                   " holds a line break, which a project file cannot keep in its row";
        case CurveCsvNumbersProblem::OtherDecimalSign:
            return refusedCellText(ProjectFileProblem::OtherDecimalSign, numbers.cellText);
        case CurveCsvNumbersProblem::AmbiguousNumber:
            return refusedCellText(ProjectFileProblem::AmbiguousNumber, numbers.cellText);
        case CurveCsvNumbersProblem::NumberOutOfRange:
            return refusedCellText(ProjectFileProblem::NumberOutOfRange, numbers.cellText);
        case CurveCsvNumbersProblem::FirstRowNotNumbers:
            return "the first row must hold two numbers";
        case CurveCsvNumbersProblem::LastRowNotNumbers:
            return "the last row must hold two numbers";
        case CurveCsvNumbersProblem::None:
            break;
    }
    return "";
}

// The result of either direction: the bytes to write, or the exit code when there are none. The
// default makes "return {}" mean that the input could not be read as its format (exit 2), while a
// refusal of the cells themselves sets kExitUnanswered (exit 1). The failure is not looked at when
// bytes are present.
struct Converted {
    std::optional<std::string> bytes;
    int failure = kExitUsage;
};

// Whether the CSV of the curve reads back as its cells without reading it: every cell a plain
// number or a plain text without a double quote (see scanPlainRows), which curveCsvCell writes as
// it stands and the CSV reader, deciding the signs as Open does, reads as it stands; the first
// and last rows numbers.
bool csvReadsAsWritten(const StorageCurve& curve) {
    // The first and last rows must hold two numbers, so for them plain text is not enough.
    const auto numbers = [](CurveRowView row) {
        return plainCellOf(row.elevation) == PlainCell::Number &&
               plainCellOf(row.volume) == PlainCell::Number;
    };
    // A double quote inside a cell would be doubled on writing, so such a cell is no longer
    // written as it stands and the curve goes to the full read back.
    const auto plain = [](std::string_view cell) {
        const PlainCell kind = plainCellOf(cell);
        return kind == PlainCell::Number ||
               (kind == PlainCell::Text && cell.find('"') == std::string_view::npos);
    };
    // The test for an empty curve comes first because front() and back() need a row.
    return !curve.empty() && numbers(curve.front()) && numbers(curve.back()) &&
           std::all_of(curve.begin(), curve.end(), [&plain](CurveRowView row) {
               return plain(row.elevation) && plain(row.volume);
           });
}

// The CSV of a project file read as File › Open reads it; refused when the CSV would not read
// back as the same cells.
Converted csvOfProjectFile(const std::string& name) {
    // loadProjectCurve has already told the reason on stderr, so the empty result carries only the
    // exit code.
    const std::optional<StorageCurve> curve = loadProjectCurve(name);
    if (!curve) {
        return {};
    }
    std::string csv = curveCsvText(*curve);
    // The quick test may say no to a curve that would in fact survive, so a no leads to the real
    // read back below and not to a refusal.
    if (csvReadsAsWritten(*curve)) {
        return {std::move(csv), kExitAnswered};
    }
    StorageCurve cells;
    // The CSV just made goes through the same two steps as a CSV given by the user: first split
    // into cells, then the cells read as numbers.
    const CurveCsvReading back = readCurveCsv(csv, cells);
    const CurveCsvNumbers numbers = readCurveCsvNumbers(cells, back.rowLines);
    // The CSV line of the first row that would not read back; the header is line 1.
    std::optional<std::size_t> line;
    // The order matters: the numbers mean something only when the cells were read, and the curves
    // can be compared only when the numbers were accepted. If none of the three finds a line, the
    // CSV is good after all.
    if (back.outcome != CurveCsvOutcome::Read) {
        line = back.line;
    } else if (!numbers.ok()) {
        line = numbers.line;
    } else if (const std::optional<std::size_t> row = firstDifferentRow(*curve, numbers.curve)) {
        line = *row + 1;
    }
    if (line) {
        printMessage(shownInputName(name) + ": line " + std::to_string(*line) +
                     " of the CSV to be written would not read back as the same cells; nothing "
                     "was written");
        return {std::nullopt, kExitUnanswered};
    }
    return {std::move(csv), kExitAnswered};
}

// The project file of a CSV, its cells read as File › Open reads a project file's.
Converted projectFileOfCsv(const std::string& name) {
    const std::optional<std::string> text = readInputText(name);
    if (!text) {
        return {};
    }
    const std::string shown = shownInputName(name);
    StorageCurve cells;
    const CurveCsvReading reading = readCurveCsv(*text, cells);
    // A CSV that cannot be split into rows counts as unreadable and ends with exit code 2; a cell
    // refused further down ends with 1.
    if (reading.outcome != CurveCsvOutcome::Read) {
        printMessage(shown + ": line " + std::to_string(reading.line) + ": " + csvFailure(reading));
        return {};
    }
    // The line of each row is handed on from the first step, so that a refused cell can be told by
    // its line in the CSV.
    const CurveCsvNumbers numbers = readCurveCsvNumbers(cells, reading.rowLines);
    if (!numbers.ok()) {
        printMessage(shown + ": line " + std::to_string(numbers.line) + ": " +
                     numbersFailure(numbers) + "; nothing was written");
        return {std::nullopt, kExitUnanswered};
    }
    std::string bytes = projectFileText(numbers.curve);
    // The finished bytes are checked before runConvert opens the output, so a problem found here
    // leaves an existing file untouched.
    if (const std::optional<std::string> problem = readBackProblem(bytes)) {
        printMessage(shown + ": " + *problem + "; nothing was written");
        return {std::nullopt, kExitUnanswered};
    }
    return {std::move(bytes), kExitAnswered};
}

}  // namespace

// Settles the two formats from --to and the endings, converts wholly in memory, and only then
// writes. Every usage error is told before the input is read.
int runConvert(const CommandArguments& arguments) {
    if (arguments.operands.size() != 2) {
        return usageError("convert: give the file to read and the file to write");
    }
    const std::string& in = arguments.operands[0];
    const std::string& out = arguments.operands[1];
    std::optional<Format> to;
    // --to wins over the output's ending, so "convert a.acv b.txt --to csv" is accepted.
    if (const std::string* given = arguments.value("--to")) {
        if (*given != "csv" && *given != "acv") {
            return usageError("convert: --to takes csv or acv, not " + quotedForMessage(*given));
        }
        to = *given == "csv" ? Format::Csv : Format::Acv;
    } else if (isStandardStream(out)) {
        return usageError("convert: standard output has no file ending; give --to csv or --to acv");
    } else {
        to = formatOfEnding(out);
    }
    const std::optional<Format> from = formatOfEnding(in);
    // Three refusals: no known target, the same format on both sides, or an input of unknown
    // ending without --to. So "a.csv b.csv" and "a.txt b.csv" fail, while "- b.csv" passes and
    // standard input is read as a project file.
    if (!to || (from && *from == *to) ||
        (!from && !isStandardStream(in) && !arguments.value("--to"))) {
        return usageError("convert: from .acv to .csv or from .csv to .acv");
    }
    // Different endings do not prove different files: "a.acv" and "b.csv" may be links to one
    // file, and "a.txt a.txt --to csv" passes the test above. Writing would then replace the
    // input.
    if (!isStandardStream(in) && !isStandardStream(out) && sameExistingFile(in, out)) {
        return usageError("convert: " + shownOutputName(out) +
                          " is the file to read; give another file to write");
    }
    // With two formats the target alone picks the converter, since an input known to have that
    // same format was refused above.
    const Converted converted = *to == Format::Csv ? csvOfProjectFile(in) : projectFileOfCsv(in);
    if (!converted.bytes) {
        return converted.failure;
    }
    return writeOutput(out, *converted.bytes) ? kExitAnswered : kExitUnanswered;
}

}  // namespace tavmeli::cli
