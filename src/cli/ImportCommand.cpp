// tavmeli-cli import REPORT.txt -o CURVE.acv --columns END1,END2: the report import of the
// window's three pages and Save Data, without windows.
#include <charconv>
#include <optional>
#include <system_error>

#include <QFile>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "curve/ProjectFile.h"
#include "import/ColumnEnds.h"
#include "import/CumulativeCurveBuilder.h"
#include "import/DepthSlicer.h"
#include "import/ReportParser.h"
#include "numbers/NumberText.h"
#include "platform/FileStore.h"
#include "settings/SettingsFormat.h"

namespace tavmeli::cli {
namespace {

struct ImportRequest {
    std::string report;
    std::string output;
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

// The report's line number (1 for the first) of the kept line with the given index, counting
// lines as the import does: ended by CR LF, LF or CR, kept when they hold ">".
std::size_t reportLineOfKept(std::string_view report, std::size_t keptIndex) {
    std::size_t line = 0;
    std::size_t kept = 0;
    std::size_t at = 0;
    while (at < report.size()) {
        std::size_t end = report.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            end = report.size();
        }
        ++line;
        if (trimSpaces(report.substr(at, end - at)).find('>') != std::string_view::npos) {
            if (kept++ == keptIndex) {
                return line;
            }
        }
        at = end;
        if (at < report.size() && report[at] == '\r') {
            ++at;
        }
        if (at < report.size() && report[at] == '\n') {
            ++at;
        }
    }
    return line;
}

// The index of the first kept line that cannot be cut at the column ends.
std::size_t firstUncutLine(std::string_view kept, const ColumnEnds& columns) {
    std::size_t index = 0;
    for (std::size_t start = 0, end = kept.find("\r\n"); end != std::string_view::npos;
         start = end + 2, end = kept.find("\r\n", start), ++index) {
        if (!cutReportLine(kept.substr(start, end - start), columns.columnEnd1,
                           columns.columnEnd2)) {
            break;
        }
    }
    return index;
}

int importFailure(std::size_t line, const std::string& what) {
    printMessage("line " + std::to_string(line) + ": " + what + "; nothing was written");
    return kExitUnanswered;
}

// Why the cumulative curve could not be built at the slice with the given index.
int volumeFailure(std::string_view report, const std::vector<DepthSlice>& slices,
                  std::size_t index) {
    const DepthSlice& slice = slices[index];
    const std::string& volume = slice.cutVolume.empty() ? slice.fillVolume : slice.cutVolume;
    const std::string what = toSingleLocale(volume, cliNumberFormat())
                                 ? "the cumulative volume grows beyond the largest number"
                                 : "the volume " + quotedForMessage(volume) + " is not a number";
    return importFailure(reportLineOfKept(report, index), what);
}

int runImportRequest(const ImportRequest& request, const ColumnEnds& columns) {
    const std::optional<std::string> report = readTextFile(request.report);
    if (!report) {
        return kExitUsage;
    }
    const std::string kept = keepReportLines(*report);
    if (kept.empty()) {
        printMessage(request.report + ": no data: no line holds \">\"; nothing was written");
        return kExitUnanswered;
    }
    std::vector<DepthSlice> slices;
    switch (buildDepthSlices(kept, columns, slices)) {
        case SliceBuild::ColumnsOutOfOrder:
            printMessage("--columns: column 1 must end before column 2; nothing was written");
            return kExitUnanswered;
        case SliceBuild::LineNotCut:
            return importFailure(reportLineOfKept(*report, firstUncutLine(kept, columns)),
                                 "no blank within the first " + std::to_string(columns.columnEnd1) +
                                     " characters parts the two depths");
        case SliceBuild::Built:
            break;
    }
    StorageCurve curve;
    if (!buildCumulativeCurve(curve, slices, cliNumberFormat())) {
        return volumeFailure(*report, slices, curve.empty() ? 0 : curve.size() - 1);
    }
    if (!toDoubleLocale(curve.front().elevation, cliNumberFormat())) {
        return importFailure(
            reportLineOfKept(*report, 0),
            "the depth " + quotedForMessage(curve.front().elevation) + " is not a number");
    }
    if (!toDoubleLocale(curve.back().elevation, cliNumberFormat())) {
        return importFailure(
            reportLineOfKept(*report, slices.size() - 2),
            "the end depth " + quotedForMessage(curve.back().elevation) + " is not a number");
    }
    if (!replaceFileContent(QFile::decodeName(QByteArray::fromStdString(request.output)),
                            projectFileText(curve))) {
        printMessage(request.output + ": cannot be written; it is left as it was");
        return kExitUnanswered;
    }
    return kExitAnswered;
}

// The value of an option given as "--name VALUE" or "--name=VALUE"; false when it is not this
// option.
bool takeOption(const std::vector<std::string>& arguments, std::size_t& i,
                std::initializer_list<std::string_view> names, std::optional<std::string>& value,
                bool& missing) {
    const std::string& argument = arguments[i];
    for (const std::string_view name : names) {
        if (argument == name) {
            if (i + 1 >= arguments.size()) {
                missing = true;
                return true;
            }
            value = arguments[++i];
            return true;
        }
        if (argument.size() > name.size() && argument.starts_with(name) &&
            argument[name.size()] == '=') {
            value = argument.substr(name.size() + 1);
            return true;
        }
    }
    return false;
}

}  // namespace

int runImport(const std::vector<std::string>& arguments) {
    std::optional<std::string> report;
    std::optional<std::string> output;
    std::optional<std::string> columns;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        bool missing = false;
        if (takeOption(arguments, i, {"-o", "--output"}, output, missing) ||
            takeOption(arguments, i, {"--columns"}, columns, missing)) {
            if (missing) {
                return usageError("import: " + arguments[i] + " needs a value");
            }
            continue;
        }
        if (arguments[i].starts_with("-") || report) {
            return usageError("import: unexpected argument " + quotedForMessage(arguments[i]));
        }
        report = arguments[i];
    }
    if (!report || !output || !columns) {
        return usageError("import: give REPORT.txt, -o CURVE.acv and --columns END1,END2");
    }
    const std::optional<ColumnEnds> ends = parseColumns(*columns);
    if (!ends) {
        printMessage("--columns " + quotedForMessage(*columns) + ": two whole numbers from 0 to " +
                     std::to_string(kMaxColumnEnd) +
                     " are needed, for example 15,29; nothing was written");
        return kExitUnanswered;
    }
    return runImportRequest({*report, *output}, *ends);
}

}  // namespace tavmeli::cli
