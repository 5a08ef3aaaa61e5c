#include "app/import/CurveFromSlices.h"

#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "curve/CurveAxisRange.h"
#include "import/CumulativeCurveBuilder.h"
#include "numbers/NumberParsing.h"

namespace tavmeli {
namespace {

template <class Page>
void hidePage(WindowRegistry& windows) {
    if (Page* page = windows.find<Page>()) {
        page->hide();
    }
}

QString quoted(std::string_view text) {
    return QStringLiteral("\"") + QString::fromLatin1(text.data(), qsizetype(text.size())) +
           QStringLiteral("\"");
}

// What stopped the build, for the message's informative text.
QString problemText(const ReportCurveBuild& build, std::optional<DecimalSign> reportSign) {
    const QString text = quoted(build.text);
    switch (build.problem) {
        case ReportNumberProblem::NotANumber:
            return build.text.empty() ? QStringLiteral("the line holds no volume.")
                                      : text + QStringLiteral(" is not a number.");
        case ReportNumberProblem::OtherDecimalSign:
            return text + QStringLiteral(" is not a number with the report's decimal sign \"%1\".")
                              .arg(reportSign == DecimalSign::Comma ? QStringLiteral(",")
                                                                    : QStringLiteral("."));
        case ReportNumberProblem::Ambiguous:
            return text + QStringLiteral(
                              " could be read as two different numbers; nothing in "
                              "the report tells whether its decimal sign is \".\" "
                              "or \",\".");
        case ReportNumberProblem::OutOfRange:
            return text + QStringLiteral(" is too large a number.");
        case ReportNumberProblem::SumOutOfRange:
            return QStringLiteral("the cumulative volume grows too large at ") + text +
                   QStringLiteral(".");
        case ReportNumberProblem::NoSlices:
        case ReportNumberProblem::None:
            break;
    }
    return {};
}

void reportRefusal(Application& app, const QString& where) {
    const QString text = QStringLiteral("No valid data in Grid!");
    app.services().pointer.set(MousePointerShape::Normal);
    if (where.isEmpty()) {
        app.message(text);
    } else {
        app.services().messages.showWithInformativeText(text, where);
    }
}

QString lineText(Application& app, std::size_t slice) {
    if (const std::optional<std::size_t> line =
            app.windows().instance<ColumnEndsPage>().reportLineOf(slice)) {
        return QStringLiteral("Line %1 of the report: ").arg(*line);
    }
    return QStringLiteral("Line %1 of the View Content text: ").arg(slice + 1);
}

}  // namespace

bool showCurveFromSlices(Application& app) {
    WindowRegistry& windows = app.windows();
    MainWindow& main = windows.instance<MainWindow>();
    const NumberSeparators userFormat = app.services().locale.numberSeparators();
    // The curve is built aside and checked whole: slices that give no curve leave the main
    // window with the curve it shows instead of a part of the new one.
    StorageCurve curve;
    const ReportCurveBuild build = buildReportCurve(curve, app.depthSlices(), userFormat);
    if (!build.ok()) {
        reportRefusal(app, build.problem == ReportNumberProblem::NoSlices
                               ? QString()
                               : lineText(app, build.slice) +
                                     problemText(build, reportDecimalSign(app.depthSlices())));
        return false;
    }
    // The chart's from-data scale needs numbers in the first and last rows.
    if (!curveChartRangeFromData(curve, userFormat)) {
        const bool firstIsNumber = toDoubleLocale(curve.front().elevation, userFormat).has_value();
        const std::size_t slice = firstIsNumber ? app.depthSlices().size() - 2 : 0;
        const std::string_view depth = firstIsNumber ? app.depthSlices().back().initialDepth
                                                     : app.depthSlices().front().initialDepth;
        reportRefusal(app, lineText(app, std::min(slice, app.depthSlices().size() - 1)) +
                               quoted(depth) + QStringLiteral(" is not a depth."));
        return false;
    }
    // The application's curve takes the new one, and the table follows it at once.
    app.curveModel().replaceCurve(std::move(curve));
    app.recovery().markUnsaved();
    if (!main.showImportedCurve()) {
        reportRefusal(app, {});
        return false;
    }
    hidePage<DepthSlicesPage>(windows);
    hidePage<ColumnEndsPage>(windows);
    hidePage<ReportFilePage>(windows);
    return true;
}

}  // namespace tavmeli
