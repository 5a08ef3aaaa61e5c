// tavmeli-cli level CURVE.acv [VOLUME ...]: the level at which the curve holds each volume.
#include <string_view>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/FileArguments.h"
#include "cli/InputLines.h"
#include "cli/OutputBuffer.h"
#include "cli/RowAnswers.h"
#include "query/LevelForVolume.h"
#include "query/QueryOutcomeWords.h"

namespace tavmeli::cli {
namespace {

// The curve's problem is described only when the result carries one; otherwise the words get an
// empty text.
std::string failureMessage(const LevelQueryResult& result) {
    return levelQueryWords(result.outcome,
                           result.curveProblem
                               ? escapedForMessage(describeCurveProblem(*result.curveProblem))
                               : std::string());
}

// Both indexes must have been updated from this same curve beforehand, as runLevel does once for
// all rows.
LevelQueryResult answer(std::string_view volume, const StorageCurve& curve, LevelForVolume& levels,
                        CurveElevationIndex& elevations) {
    // No digit grouping on the command line: "4,500" is no number here.
    if (volume.find(',') != std::string_view::npos) {
        return {LevelOutcome::VolumeNotANumber, {}, {}};
    }
    return queryLevel(volume, curve, cliNumberFormat(), levels, elevations);
}

}  // namespace

int runLevel(const CommandArguments& arguments) {
    const std::vector<std::string>& operands = arguments.operands;
    if (operands.empty()) {
        return usageError("level: name the curve file");
    }
    // Standard input cannot give both the curve and the volumes. With volumes as arguments the
    // curve may still come from there.
    if (isStandardStream(operands.front()) && operands.size() == 1) {
        return usageError(
            "level: the curve comes from standard input; give the volumes as "
            "arguments");
    }
    const std::optional<StorageCurve> curve = loadProjectCurve(operands.front());
    if (!curve) {
        return kExitUsage;
    }
    LevelForVolume levels;
    levels.update(*curve, cliNumberFormat());
    CurveElevationIndex elevations;
    elevations.update(*curve, cliNumberFormat());

    // The operands after the curve's name are the volumes. When there are none the list is empty,
    // which makes InputLines read standard input instead.
    InputLines inputs({operands.begin() + 1, operands.end()});
    OutputBuffer out;
    out.append("volume,level\n");
    // Only lines of standard input get their number in a message; a volume given as an argument is
    // found by its quoted text.
    const bool numbered = inputs.fromStandardInput();
    // The curve's readings are complete, so the answers below only read them.
    const bool allAnswered =
        writeAnswerRows(inputs, out, [&](std::string_view text, bool tooLong, std::size_t number) {
            // An overlong line arrives as an empty text, so it is refused here by its mark and
            // does not reach the query.
            const LevelQueryResult result =
                tooLong ? LevelQueryResult{LevelOutcome::VolumeNotANumber, {}, {}}
                        : answer(text, *curve, levels, elevations);
            if (result.outcome == LevelOutcome::Level) {
                return RowAnswer{result.levelText, {}, true};
            }
            const std::string where = numbered ? "line " + std::to_string(number) + ": " : "";
            return RowAnswer{
                {},
                where + "volume " + quotedForMessage(text) + ": " + failureMessage(result),
                false};
        });
    // Flushed before the read failure is looked at, so the levels found up to then still go out. A
    // failed read then decides the status, even if all volumes read so far were answered.
    const bool written = out.flush();
    if (inputs.readFailed()) {
        return kExitUsage;
    }
    return allAnswered && written ? kExitAnswered : kExitUnanswered;
}

}  // namespace tavmeli::cli
