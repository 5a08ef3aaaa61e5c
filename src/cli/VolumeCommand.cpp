// tavmeli-cli volume CURVE.acv [LEVEL ...]: the stored volume at each level, by the volume query
// of the main window.
#include <string_view>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/FileArguments.h"
#include "cli/InputLines.h"
#include "cli/OutputBuffer.h"
#include "cli/RowAnswers.h"
#include "numbers/NumberText.h"
#include "query/QueryOutcomeWords.h"
#include "query/VolumeQuery.h"

namespace tavmeli::cli {
namespace {

// The level's answer by the volume query. A text that is no plain "." number (grouping, nan, inf,
// a value beyond double's range) is no level here, although the query's range checks, which read
// its leading number, might call it below or above the curve; that reading is looked at only
// when the query finds no volume, so the answers cost one reading of the level.
QueryResult answer(std::string_view level, const StorageCurve& curve, CurveElevationIndex& index) {
    if (level.find(',') != std::string_view::npos) {
        return {QueryOutcome::LevelNotANumber, {}};
    }
    QueryResult result = queryVolume(level, curve, cliNumberFormat(), index);
    if ((result.outcome == QueryOutcome::BelowMinimum ||
         result.outcome == QueryOutcome::AboveMaximum) &&
        !toDoubleLocale(level, cliNumberFormat())) {
        return {QueryOutcome::LevelNotANumber, {}};
    }
    return result;
}

}  // namespace

int runVolume(const CommandArguments& arguments) {
    const std::vector<std::string>& operands = arguments.operands;
    if (operands.empty()) {
        return usageError("volume: name the curve file");
    }
    if (isStandardStream(operands.front()) && operands.size() == 1) {
        return usageError(
            "volume: the curve comes from standard input; give the levels as "
            "arguments");
    }
    const std::optional<StorageCurve> curve = loadProjectCurve(operands.front());
    if (!curve) {
        return kExitUsage;
    }
    CurveElevationIndex index;
    index.update(*curve, cliNumberFormat());

    InputLines inputs({operands.begin() + 1, operands.end()});
    OutputBuffer out;
    out.append("level,volume\n");
    const bool numbered = inputs.fromStandardInput();
    // The curve's readings are complete, so the answers below only read them.
    const bool allAnswered =
        writeAnswerRows(inputs, out, [&](std::string_view text, bool tooLong, std::size_t number) {
            const QueryResult result = tooLong ? QueryResult{QueryOutcome::LevelNotANumber, {}}
                                               : answer(text, *curve, index);
            if (result.outcome == QueryOutcome::Volume) {
                return RowAnswer{result.volumeText, {}, true};
            }
            const std::string where = numbered ? "line " + std::to_string(number) + ": " : "";
            return RowAnswer{{},
                             where + "level " + quotedForMessage(text) + ": " +
                                 commandLineVolumeQueryWords(result.outcome),
                             false};
        });
    const bool written = out.flush();
    if (inputs.readFailed()) {
        return kExitUsage;
    }
    return allAnswered && written ? kExitAnswered : kExitUnanswered;
}

}  // namespace tavmeli::cli
