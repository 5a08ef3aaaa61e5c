// tavmeli-cli import REPORT.txt -o CURVE.acv --columns END1,END2: the report import of the
// window's three pages and Save Data, without windows.
#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/FileArguments.h"
#include "cli/MappedReport.h"
#include "cli/ProjectFileCheck.h"
#include "cli/ProjectFileOutput.h"
#include "import/ColumnEnds.h"
#include "import/ReportImport.h"
#include "import/ReportSliceImport.h"
#include "settings/SettingsFormat.h"

namespace tavmeli::cli {
namespace {

struct ImportRequest {
    std::string report;
    std::string output;
    ColumnEnds columns;
};

// "END1,END2": two whole numbers from 0 to the column editor's maximum.
std::optional<ColumnEnds> parseColumns(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    const auto number = [](std::string_view part) -> std::optional<std::int16_t> {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() || value < 0 ||
            value > kMaxColumnEnd) {
            return std::nullopt;
        }
        return static_cast<std::int16_t>(value);
    };
    const std::string_view all(text);
    const auto first = number(all.substr(0, comma));
    const auto second = number(all.substr(comma + 1));
    if (!first || !second) {
        return std::nullopt;
    }
    return ColumnEnds{*first, *second};
}

int importFailure(std::size_t line, const std::string& what) {
    printMessage("line " + std::to_string(line) + ": " + what + "; nothing was written");
    return kExitUnanswered;
}

// The message for an import that stopped, and the exit status.
int importProblem(const ImportRequest& request, const ReportImportResult& result) {
    const std::string text = quotedForMessage(result.text);
    switch (result.problem) {
        case ReportImportProblem::NoData:
            printMessage(shownInputName(request.report) +
                         ": no data: no line holds \">\"; nothing was written");
            return kExitUnanswered;
        case ReportImportProblem::ColumnsOutOfOrder:
            printMessage("--columns: column 1 must end before column 2; nothing was written");
            return kExitUnanswered;
        case ReportImportProblem::LineNotCut:
            return importFailure(result.line, "no blank within the first " +
                                                  std::to_string(request.columns.columnEnd1) +
                                                  " characters parts the two depths");
        case ReportImportProblem::VolumeNotANumber:
            return importFailure(result.line, "the volume " + text + " is not a number");
        case ReportImportProblem::SumOutOfRange:
            return importFailure(result.line,
                                 "the cumulative volume grows beyond the largest number");
        case ReportImportProblem::DepthNotANumber:
            return importFailure(result.line, "the depth " + text + " is not a number");
        case ReportImportProblem::EndDepthNotANumber:
            return importFailure(result.line, "the end depth " + text + " is not a number");
        case ReportImportProblem::OtherDecimalSign:
            return importFailure(result.line,
                                 text + " uses another decimal sign than the rest of the report");
        case ReportImportProblem::AmbiguousNumber:
            return importFailure(result.line,
                                 text +
                                     " could be read as two different numbers; nothing in the "
                                     "report tells whether its decimal sign is \".\" or \",\"");
        case ReportImportProblem::NumberOutOfRange:
            return importFailure(result.line, text + " is too large a number");
        case ReportImportProblem::NotText:
            printMessage(shownInputName(request.report) +
                         ": not a text file (it holds a NUL byte)");
            return kExitUsage;
        case ReportImportProblem::None:
            break;
    }
    return kExitAnswered;
}

// The threads the import may use: twice the processors this process may run on, so that while
// a thread writes or waits for its turn another keeps the processor busy, and eight at most.
unsigned importThreads() {
    constexpr int kMostThreads = 8;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        return 2;
    }
    return static_cast<unsigned>(std::clamp(2 * CPU_COUNT(&allowed), 2, kMostThreads));
}

// Whether a line that the import keeps (one holding ">") holds a ",": a number of such a line may
// then be read with a decimal comma or with grouping, which the report decides as a whole.
bool keptLineHoldsComma(std::string_view report) {
    std::size_t at = 0;
    while ((at = report.find(',', at)) != std::string_view::npos) {
        const std::size_t start = report.find_last_of("\r\n", at);
        const std::size_t end = report.find_first_of("\r\n", at);
        const std::size_t from = start == std::string_view::npos ? 0 : start + 1;
        const std::string_view line = report.substr(
            from, end == std::string_view::npos ? std::string_view::npos : end - from);
        if (line.find('>') != std::string_view::npos) {
            return true;
        }
        at = end == std::string_view::npos ? report.size() : end;
    }
    return false;
}

// The import of a report whose numbers are all read with ".": one pass from the report's bytes to
// the project file's, the blocks written as they are made. Nothing when the report needs its own
// decimal sign decided, or the bytes would not read back as themselves.
std::optional<int> importWithPoint(const ImportRequest& request, std::string_view report,
                                   ProjectFileOutput& output) {
    const ReportImportResult result =
        importReportInBlocks(report, request.columns, cliNumberFormat(), {importThreads(), 0},
                             [&output](std::string_view block) { return output.write(block); });
    switch (result.problem) {
        case ReportImportProblem::None:
            break;
        case ReportImportProblem::NotText:
        case ReportImportProblem::NoData:
        case ReportImportProblem::ColumnsOutOfOrder:
        case ReportImportProblem::LineNotCut:
            return importProblem(request, result);
        default:
            // A number problem is told as the windows' import finds it.
            return std::nullopt;
    }
    // Plain rows open as written; a file with any other row is read back as Open reads it, made
    // again where its bytes went to the file only.
    if (!result.opensAsWritten) {
        std::string made;
        if (!output.keepsBytes()) {
            importReportAsProjectFile(report, request.columns, cliNumberFormat(), made,
                                      {importThreads(), 0});
        }
        if (readBackProblem(output.keepsBytes() ? output.bytes() : made)) {
            return std::nullopt;
        }
    }
    return output.commit() ? kExitAnswered : kExitUnanswered;
}

int importReport(const ImportRequest& request, std::string_view report) {
    if (!keptLineHoldsComma(report)) {
        ProjectFileOutput output(request.output);
        if (const std::optional<int> status = importWithPoint(request, report, output)) {
            return *status;
        }
    }
    std::string bytes;
    const ReportImportResult result =
        importReportBySlices(report, request.columns, cliNumberFormat(), bytes);
    if (!result.ok()) {
        return importProblem(request, result);
    }
    if (const std::optional<std::string> problem = readBackProblem(bytes)) {
        printMessage(shownInputName(request.report) + ": " + *problem + "; nothing was written");
        return kExitUnanswered;
    }
    return writeOutput(request.output, bytes) ? kExitAnswered : kExitUnanswered;
}

}  // namespace

int runImport(const CommandArguments& arguments) {
    const std::string* output = arguments.value("--output");
    const std::string* columns = arguments.value("--columns");
    if (arguments.operands.size() > 1) {
        return usageError("import: unexpected argument " + quotedForMessage(arguments.operands[1]));
    }
    if (arguments.operands.empty() || output == nullptr || columns == nullptr) {
        return usageError("import: give REPORT.txt, -o CURVE.acv and --columns END1,END2");
    }
    const std::string& report = arguments.operands.front();
    if (!isStandardStream(report) && !isStandardStream(*output) &&
        sameExistingFile(report, *output)) {
        return usageError("import: " + shownOutputName(*output) +
                          " is the report; give another file to write the curve to");
    }
    const std::optional<ColumnEnds> ends = parseColumns(*columns);
    if (!ends) {
        printMessage("--columns " + quotedForMessage(*columns) + ": two whole numbers from 0 to " +
                     std::to_string(kMaxColumnEnd) +
                     " are needed, for example 15,29; nothing was written");
        return kExitUnanswered;
    }
    const ImportRequest request{report, *output, *ends};
    // A regular file is read where it lies, mapped: no copy of a large report.
    const MappedReport mapped(report);
    if (mapped.mapped()) {
        return importReport(request, mapped.bytes());
    }
    const std::optional<std::string> copy = readInputText(report);
    if (!copy) {
        return kExitUsage;
    }
    return importReport(request, *copy);
}

}  // namespace tavmeli::cli
