// tavmeli-cli check CURVE.acv: one line per problem of the curve.
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/OutputBuffer.h"
#include "curve/CurveCheck.h"

namespace tavmeli::cli {

int runCheck(const CommandArguments& arguments) {
    if (arguments.operands.size() != 1) {
        return usageError("check: name one curve file");
    }
    const std::optional<StorageCurve> curve = loadProjectCurve(arguments.operands.front());
    if (!curve) {
        return kExitUsage;
    }
    const std::vector<CurveProblem> problems = checkCurve(*curve, cliNumberFormat());
    OutputBuffer out;
    for (const CurveProblem& problem : problems) {
        out.append(describeCurveProblem(problem));
        out.append("\n");
    }
    // A report that did not reach its reader has an exit code of its own, so that it is never
    // taken for a curve without problems or for the problems found.
    if (!out.flush()) {
        return kExitReportLost;
    }
    return problems.empty() ? kExitAnswered : kExitUnanswered;
}

}  // namespace tavmeli::cli
