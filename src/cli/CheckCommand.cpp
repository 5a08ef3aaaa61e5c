// tavmeli-cli check CURVE.acv: one line per problem of the curve.
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/OutputBuffer.h"
#include "curve/CurveCheck.h"

namespace tavmeli::cli {

// The curve is loaded for numbers, so a file that cannot be read, or whose first or last row is
// not a number, ends in kExitUsage with its reason already printed. Problems found in a loaded
// curve give kExitUnanswered instead, after their lines are flushed.
int runCheck(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) {
        return usageError("check: name one curve file");
    }
    const std::optional<StorageCurve> curve =
        loadProjectCurve(arguments.front(), CurveUse::ForNumbers);
    if (!curve) {
        return kExitUsage;
    }
    const std::vector<CurveProblem> problems = checkCurve(*curve, cliNumberFormat());
    OutputBuffer out;
    for (const CurveProblem& problem : problems) {
        out.append(describeCurveProblem(problem));
        out.append("\n");
    }
    out.flush();
    return problems.empty() ? kExitAnswered : kExitUnanswered;
}

}  // namespace tavmeli::cli
