// tavmeli-cli level CURVE.acv [VOLUME ...]: the level at which the curve holds each volume.
#include <string_view>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/InputLines.h"
#include "cli/OutputBuffer.h"
#include "cli/RowAnswers.h"
#include "query/LevelForVolume.h"

namespace tavmeli::cli {
namespace {

// The text ends the stderr message that runLevel builds for a volume without a level. Level itself
// is no failure, and runLevel handles it before calling this.
const char* failureMessage(LevelOutcome outcome) {
    switch (outcome) {
        case LevelOutcome::EmptyVolume:
            return "Enter a volume value!";
        case LevelOutcome::BelowMinimum:
            return "Value is less then Minimum!";
        case LevelOutcome::AboveMaximum:
            return "Value is more then Maximum!";
        case LevelOutcome::NoCurveData:
            return "The curve table holds no data!";
        case LevelOutcome::VolumeNotANumber:
            return "Enter the volume as a number!";
        case LevelOutcome::CurveNotANumber:
            return "The curve table holds a value that is not a number!";
        case LevelOutcome::Level:
            break;
    }
    return "";
}

// Runs on several threads at once with the same levels and elevations. They are passed as
// non-const references, so runLevel has to bring both up to date before the first call.
LevelQueryResult answer(std::string_view volume, const StorageCurve& curve, LevelForVolume& levels,
                        CurveElevationIndex& elevations) {
    // No digit grouping on the command line: "4,500" is no number here.
    if (volume.find(',') != std::string_view::npos) {
        return {LevelOutcome::VolumeNotANumber, {}};
    }
    return queryLevel(volume, curve, cliNumberFormat(), levels, elevations);
}

}  // namespace

int runLevel(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return usageError("level: name the curve file");
    }
    // Loaded before the output buffer exists, so a curve that fails to load leaves standard output
    // empty, without even the header.
    const std::optional<StorageCurve> curve =
        loadProjectCurve(arguments.front(), CurveUse::ForNumbers);
    if (!curve) {
        return kExitUsage;
    }
    // Both are built once from the curve and then serve every volume. They use the same number
    // format as the queries below.
    LevelForVolume levels;
    levels.update(*curve, cliNumberFormat());
    CurveElevationIndex elevations;
    elevations.update(*curve, cliNumberFormat());

    InputLines inputs({arguments.begin() + 1, arguments.end()});
    OutputBuffer out;
    // The header waits in the buffer and goes out with the first batch. With no input at all, the
    // destructor of out writes it, and the exit status is kExitAnswered.
    out.append("volume,level\n");
    const bool numbered = inputs.fromStandardInput();
    // The curve's readings are complete, so the answers below only read them.
    const bool allAnswered =
        writeAnswerRows(inputs, out, [&](std::string_view text, bool tooLong, std::size_t number) {
            // An overlong line arrives as an empty text, so without this test it would be queried
            // as if no volume had been entered.
            const LevelQueryResult result =
                tooLong ? LevelQueryResult{LevelOutcome::VolumeNotANumber, {}}
                        : answer(text, *curve, levels, elevations);
            if (result.outcome == LevelOutcome::Level) {
                return RowAnswer{result.levelText, {}, true};
            }
            const std::string where = numbered ? "line " + std::to_string(number) + ": " : "";
            return RowAnswer{
                {},
                where + "volume " + quotedForMessage(text) + ": " + failureMessage(result.outcome),
                false};
        });
    return allAnswered ? kExitAnswered : kExitUnanswered;
}

}  // namespace tavmeli::cli
