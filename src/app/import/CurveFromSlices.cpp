#include "app/import/CurveFromSlices.h"

#include <memory>
#include <utility>

#include "app/Application.h"
#include "app/import/ColumnEndsPage.h"
#include "curve/CurveAxisRange.h"
#include "import/CumulativeCurveBuilder.h"
#include "numbers/NumberParsing.h"

namespace tavmeli {
namespace {

QString quoted(std::string_view text) {
    // Latin-1 maps each byte to one character, so bytes outside ASCII still appear in the message.
    return QStringLiteral("\"") + QString::fromLatin1(text.data(), qsizetype(text.size())) +
           QStringLiteral("\"");
}

// What stopped the build, for the message's informative text.
QString problemText(const ReportCurveBuild& build, std::optional<DecimalSign> reportSign) {
    const QString text = quoted(build.text);
    switch (build.problem) {
        case ReportNumberProblem::NotANumber:
            // Tests the raw text, since the quoted form holds two quotation marks even when
            // nothing was read.
            return build.text.empty() ? QStringLiteral("the line holds no volume.")
                                      : text + QStringLiteral(" is not a number.");
        case ReportNumberProblem::OtherDecimalSign:
            // An absent sign compares unequal to Comma, so the message then names the point.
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
        // No text for these: showCurveFromSlices handles NoSlices before calling here, and
        // DepthSlicesPage passes on a build only when its step ended as Done.
        case ReportNumberProblem::NoSlices:
        case ReportNumberProblem::Stopped:
        case ReportNumberProblem::None:
            break;
    }
    return {};
}

void reportRefusal(Application& app, const QString& where) {
    const QString text = QStringLiteral("No valid data in Grid!");
    // DepthSlicesPage sets the hourglass before the build and resets it only after this returns,
    // so without this line it would stay during the message.
    app.services().pointer.set(MousePointerShape::Normal);
    if (where.isEmpty()) {
        app.message(text);
    } else {
        app.services().messages.showWithInformativeText(text, where);
    }
}

QString lineText(const ColumnEndsPage* columnEnds, std::size_t slice) {
    if (const std::optional<std::size_t> line =
            columnEnds ? columnEnds->reportLineOf(slice) : std::nullopt) {
        return QStringLiteral("Line %1 of the report: ").arg(*line);
    }
    return QStringLiteral("Line %1 of the View Content text: ").arg(slice + 1);
}

}  // namespace

SlicesCurve buildSlicesCurve(const DepthSliceList& slices, const NumberSeparators& userFormat,
                             const std::atomic<bool>* stop) {
    SlicesCurve built;
    built.build = buildReportCurve(built.curve, slices, userFormat, stop);
    if (built.build.problem == ReportNumberProblem::OtherDecimalSign) {
        built.reportSign = reportDecimalSign(slices);
    }
    // Reading front() needs at least one row, so both checks wait for a successful build;
    // otherwise their flags stay false.
    if (built.build.ok()) {
        built.chartRangeFound = curveChartRangeFromData(built.curve, userFormat).has_value();
        built.firstDepthIsNumber =
            toDoubleLocale(built.curve.front().elevation, userFormat).has_value();
    }
    return built;
}

void showCurveFromSlices(Application& app, const ImportedCurveWindow& window,
                         const ColumnEndsPage* columnEnds, SlicesCurve built,
                         std::function<void()> shown) {
    // The curve was built aside and checked whole: slices that give no curve leave the main
    // window with the curve it shows instead of a part of the new one.
    const ReportCurveBuild& build = built.build;
    const DepthSliceList& slices = app.depthSlices();
    if (!build.ok()) {
        reportRefusal(
            app, build.problem == ReportNumberProblem::NoSlices
                     ? QString()
                     : lineText(columnEnds, build.slice) + problemText(build, built.reportSign));
        return;
    }
    // The chart's from-data scale needs numbers in the first and last rows.
    if (!built.chartRangeFound) {
        const bool firstIsNumber = built.firstDepthIsNumber;
        const std::size_t slice = firstIsNumber ? slices.size() - 2 : 0;
        const std::string_view depth =
            firstIsNumber ? slices.back().initialDepth : slices.front().initialDepth;
        reportRefusal(app, lineText(columnEnds, std::min(slice, slices.size() - 1)) +
                               quoted(depth) + QStringLiteral(" is not a depth."));
        return;
    }
    // A curve with unsaved changes is replaced only once the operator has said what becomes of
    // them; a Cancel leaves it, and the pages stay where they are.
    app.services().pointer.set(MousePointerShape::Normal);
    auto curve = std::make_shared<StorageCurve>(std::move(built.curve));
    window.settleUnsavedChanges(
        [&app, showImported = window.showImportedCurve, curve, shown = std::move(shown)] {
            // The application's curve takes the new one, and the table follows it at once.
            app.curveModel().replaceCurve(std::move(*curve));
            app.recovery().markUnsaved();
            if (!showImported()) {
                reportRefusal(app, {});
                return;
            }
            shown();
        });
}

}  // namespace tavmeli
