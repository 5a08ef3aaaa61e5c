// tavmeli-cli terrain DEM.tif [--boundary FILE] [--step S | --rows N] [--top ELEVATION]
// [--vertical-unit m|ft] -o CURVE.acv [--csv CURVE.csv]: the elevation–area–capacity table of a
// terrain model, as a project file and optionally as CSV.
#include <QFile>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/FileArguments.h"
#include "cli/ProjectFileCheck.h"
#include "curve/ProjectFile.h"
#include "numbers/NumberFormatting.h"
#include "numbers/NumberParsing.h"
#include "platform/terrain/TerrainModelReader.h"
#include "terrain/CapacityCurveText.h"
#include "terrain/CapacityTable.h"

namespace tavmeli::cli {
namespace {

// The checked form of the command line. The request goes to readTerrainModel and the levels to
// capacityTable, while the two output names stay here until there is something to write.
struct TerrainOptions {
    TerrainRequest request;
    // Without --step, --rows and --top its optional fields stay unset, and capacityTable has to
    // choose the levels itself.
    CapacityLevels levels;
    std::string output;
    std::optional<std::string> csv;
};

// Rejects infinities and NaN besides text that is no number, so the range checks on --step and the
// elevation of --top work on ordinary values.
std::optional<double> finiteNumber(const std::string& text) {
    const std::optional<double> value = toDoubleLocale(text, cliNumberFormat());
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

// Reads the whole text as a decimal int, without regard to locale. A minus sign is accepted, so
// the caller still has to check the range.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be the end of the
    // text: "10.5" stops at the point and is refused, as is a number beyond int's range.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The options taken apart and checked; nothing, with the usage error told, when one is wrong.
std::optional<TerrainOptions> terrainOptions(const CommandArguments& arguments) {
    // Prints the error at once and returns nullopt, which becomes the empty optional at each
    // return; runTerrain therefore adds no message of its own.
    const auto refuse = [](const std::string& text) {
        usageError("terrain: " + text);
        return std::nullopt;
    };
    // Checked before the missing arguments, so "a.tif b.tif" without -o is told about b.tif.
    if (arguments.operands.size() > 1) {
        return refuse("unexpected argument " + quotedForMessage(arguments.operands[1]));
    }
    const std::string* output = arguments.value("--output");
    if (arguments.operands.empty() || output == nullptr) {
        return refuse("give the terrain model DEM.tif and -o CURVE.acv");
    }
    TerrainOptions options;
    options.output = *output;
    const std::string& model = arguments.operands.front();
    if (isStandardStream(model)) {
        return refuse("the terrain model must be a file, not standard input");
    }
    options.request.rasterPath = QFile::decodeName(model.c_str());
    if (const std::string* boundary = arguments.value("--boundary")) {
        options.request.boundaryPath = QFile::decodeName(boundary->c_str());
    }
    if (const std::string* csv = arguments.value("--csv")) {
        options.csv = *csv;
    }
    const std::string* step = arguments.value("--step");
    const std::string* rows = arguments.value("--rows");
    if (step != nullptr && rows != nullptr) {
        return refuse("give either --step or --rows, not both");
    }
    if (step != nullptr) {
        options.levels.step = finiteNumber(*step);
        // The optional is tested first because unreadable text leaves it empty; 0 and negative
        // steps are refused because levels could not rise by them.
        if (!options.levels.step || *options.levels.step <= 0.0) {
            return refuse("--step takes a positive number of metres, not " +
                          quotedForMessage(*step));
        }
    }
    if (rows != nullptr) {
        options.levels.rows = wholeNumber(*rows);
        // wholeNumber lets "1", "0" and "-3" through, so the lower limit is kept here.
        if (!options.levels.rows || *options.levels.rows < 2) {
            return refuse("--rows takes a whole number from 2, not " + quotedForMessage(*rows));
        }
    }
    if (const std::string* top = arguments.value("--top")) {
        // Zero and negative elevations are allowed, unlike for --step, since a terrain may lie
        // below its datum.
        options.levels.top = finiteNumber(*top);
        if (!options.levels.top) {
            return refuse("--top takes an elevation in metres, not " + quotedForMessage(*top));
        }
    }
    if (const std::string* unit = arguments.value("--vertical-unit")) {
        if (*unit != "m" && *unit != "ft") {
            return refuse("--vertical-unit takes m or ft, not " + quotedForMessage(*unit));
        }
        options.request.verticalUnit = *unit == "ft" ? VerticalUnit::Feet : VerticalUnit::Metres;
    }
    // The project file and the CSV would run into one another in a single stream.
    if (options.csv && isStandardStream(*options.csv) && isStandardStream(options.output)) {
        return refuse("only one of -o and --csv can be standard output");
    }
    // Compares each output file with each input file before anything is read or written, since
    // writing over the model or the boundary would destroy it. A null pointer stands for an option
    // not given; with both --csv and --boundary there are four comparisons.
    for (const std::string* written : {&options.output, options.csv ? &*options.csv : nullptr}) {
        if (written == nullptr || isStandardStream(*written)) {
            continue;
        }
        for (const std::string* read : {&model, arguments.value("--boundary")}) {
            if (read != nullptr && sameExistingFile(*read, *written)) {
                return refuse(shownOutputName(*written) +
                              " is a file to read; give another file to write");
            }
        }
    }
    if (options.csv && !isStandardStream(*options.csv) && *options.csv == options.output) {
        return refuse("-o and --csv name the same file");
    }
    return options;
}

std::string metres(double value) {
    return capacityNumberText(value, 4, cliNumberFormat());
}

// What was made, for a user at a terminal.
std::string summary(const TerrainModel& model, const CapacityTableResult& table) {
    // Needs at least one row: runTerrain returns on an empty table before it comes here.
    const CapacityRow& top = table.rows.back();
    const std::string crs =
        model.crsName.isEmpty() ? "no coordinate system" : model.crsName.toStdString();
    return std::to_string(model.countedCells) + " cells of " +
           formatShortest(model.cellArea, cliNumberFormat()) + " m² (" + crs + "), " +
           std::to_string(table.rows.size()) + " rows from " +
           metres(table.rows.front().elevation) + " m to " + metres(top.elevation) +
           " m; at the top " + capacityNumberText(top.area, 1, cliNumberFormat()) +
           " m² flooded and " + capacityNumberText(top.volume, 1, cliNumberFormat()) +
           " m³ stored\n";
}

}  // namespace

// Goes from options to model to table to project text, and opens no output until the text has
// passed its read-back check. Each failure ends the run there with its exit code.
int runTerrain(const CommandArguments& arguments) {
    const std::optional<TerrainOptions> options = terrainOptions(arguments);
    if (!options) {
        return kExitUsage;
    }
    const TerrainReading reading = readTerrainModel(options->request);
    if (!reading.model) {
        printMessage(reading.problem.toStdString() + "; nothing was written");
        return kExitUnanswered;
    }
    const TerrainModel& model = *reading.model;
    const CapacityTableResult table = capacityTable(model.cells, model.cellArea, options->levels);
    // An empty table is how capacityTable reports failure. Its problem is a full sentence, so the
    // note follows as a second one instead of after a semicolon.
    if (table.rows.empty()) {
        printMessage(table.problem + " Nothing was written.");
        return kExitUnanswered;
    }
    // The whole project file is built in memory, so a curve that does not read back is refused
    // before the output is touched.
    const std::string bytes = projectFileText(capacityCurve(table.rows, cliNumberFormat()));
    if (const std::optional<std::string> problem = readBackProblem(bytes)) {
        printMessage(*problem + "; nothing was written");
        return kExitUnanswered;
    }
    if (!writeOutput(options->output, bytes)) {
        return kExitUnanswered;
    }
    // The project file has been written by now, so a failed CSV gives kExitUnanswered with the
    // project file left in place.
    if (options->csv && !writeOutput(*options->csv, capacityCsv(table.rows))) {
        return kExitUnanswered;
    }
    // With "-o -" or "--csv -" standard output carries the data, and a summary after it would
    // become part of the file a script receives.
    const bool outputIsTerminalText =
        isStandardStream(options->output) || (options->csv && isStandardStream(*options->csv));
    if (!outputIsTerminalText && !writeToStandardOutput(summary(model, table))) {
        return kExitUnanswered;
    }
    return kExitAnswered;
}

}  // namespace tavmeli::cli
