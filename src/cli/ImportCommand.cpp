// tavmeli-cli import REPORT.txt -o CURVE.acv --columns END1,END2: the report import of the
// window's three pages and Save Data, without windows.
#include <sched.h>
#include <sys/mman.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include <QFile>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "import/ColumnEnds.h"
#include "import/ReportImport.h"
#include "platform/FileReplacement.h"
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

// The status of an import that found the report to be no text, which is then read the usual way.
constexpr int kExitNotText = -1;

int importFailure(std::size_t line, const std::string& what) {
    printMessage("line " + std::to_string(line) + ": " + what + "; nothing was written");
    return kExitUnanswered;
}

// The message for an import that stopped, and the exit status.
int importProblem(const ImportRequest& request, const ColumnEnds& columns,
                  const ReportImportResult& result) {
    switch (result.problem) {
        case ReportImportProblem::NoData:
            printMessage(request.report + ": no data: no line holds \">\"; nothing was written");
            return kExitUnanswered;
        case ReportImportProblem::ColumnsOutOfOrder:
            printMessage("--columns: column 1 must end before column 2; nothing was written");
            return kExitUnanswered;
        case ReportImportProblem::LineNotCut:
            return importFailure(result.line, "no blank within the first " +
                                                  std::to_string(columns.columnEnd1) +
                                                  " characters parts the two depths");
        case ReportImportProblem::VolumeNotANumber:
            return importFailure(
                result.line, "the volume " + quotedForMessage(result.text) + " is not a number");
        case ReportImportProblem::SumOutOfRange:
            return importFailure(result.line,
                                 "the cumulative volume grows beyond the largest number");
        case ReportImportProblem::DepthNotANumber:
            return importFailure(result.line,
                                 "the depth " + quotedForMessage(result.text) + " is not a number");
        case ReportImportProblem::EndDepthNotANumber:
            return importFailure(
                result.line, "the end depth " + quotedForMessage(result.text) + " is not a number");
        case ReportImportProblem::NotText:
            return kExitNotText;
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

// One pass from the report's bytes to the project file's, written in blocks as they are made.
int importReport(const ImportRequest& request, const ColumnEnds& columns, std::string_view report) {
    // The output is opened with the first block; on a problem it is given up, so the file stays
    // as it was and no temporary file is left.
    std::optional<FileReplacement> output;
    const ReportImportResult result = importReportInBlocks(
        report, columns, cliNumberFormat(), {importThreads(), 0},
        [&output, &request](std::string_view block) {
            if (!output) {
                output.emplace(QFile::decodeName(QByteArray::fromStdString(request.output)));
            }
            return output->write(block);
        });
    if (!result.ok()) {
        return importProblem(request, columns, result);
    }
    if (!output || !output->commit()) {
        printMessage(request.output + ": cannot be written; it is left as it was");
        return kExitUnanswered;
    }
    return kExitAnswered;
}

int runImportRequest(const ImportRequest& request, const ColumnEnds& columns) {
    // The report is read where it lies, mapped, when it can be: no copy of a large file. A file
    // that cannot be mapped, or that is no text (the import finds a NUL byte), is read the usual
    // way, which tells what is wrong with it.
    QFile file(QFile::decodeName(QByteArray::fromStdString(request.report)));
    const uchar* mapped = nullptr;
    if (file.open(QIODevice::ReadOnly) && file.size() > 0) {
        mapped = file.map(0, file.size());
    }
    if (mapped != nullptr) {
        const auto size = static_cast<std::size_t>(file.size());
        // Read from start to end, by several threads at once.
        ::madvise(const_cast<uchar*>(mapped), size, MADV_WILLNEED);
        const int status =
            importReport(request, columns, {reinterpret_cast<const char*>(mapped), size});
        if (status != kExitNotText) {
            return status;
        }
    }
    const std::optional<std::string> copy = readTextFile(request.report);
    if (!copy) {
        return kExitUsage;
    }
    return importReport(request, columns, *copy);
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
