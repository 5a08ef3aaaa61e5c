// The volume query: Get Volume and Enter in the level box.
#include "app/main/MainWindow.h"
#include "query/VolumeInterpolation.h"
#include "query/VolumeQuery.h"

namespace tavmeli {
namespace {

// The message for a query that found no volume.
QString failureMessage(QueryOutcome outcome) {
    // Leaving out a default case lets the compiler warn when a new outcome has no message. Volume
    // yields an empty text, but queryVolume handles that outcome before asking for one.
    switch (outcome) {
        case QueryOutcome::EmptyLevel:
            return QStringLiteral("Enter an elevation value!");
        case QueryOutcome::BelowMinimum:
            return QStringLiteral("Value is less then Minimum!");
        case QueryOutcome::AboveMaximum:
            return QStringLiteral("Value is more then Maximum!");
        case QueryOutcome::NoCurveData:
            return QStringLiteral("The curve table holds no data!");
        case QueryOutcome::LevelNotANumber:
            return QStringLiteral("Enter the elevation as a number!");
        case QueryOutcome::CurveNotANumber:
            return QStringLiteral("The curve table holds a value that is not a number!");
        case QueryOutcome::Volume:
            break;
    }
    return {};
}

}  // namespace

// NoRowAbove still counts as an answer and passes on the volume it came with; NoRowBelow and
// NotANumber give no value, and drawLevelIndicator then stops. The namespace in the call is
// required, because the plain name would find this member function instead.
std::optional<double> MainWindow::interpolateVolume(double level) {
    const VolumeResult result =
        tavmeli::interpolateVolume(level, GridFraTESCalc->table(),
                                   m_app.services().locale.numberSeparators(), m_curveElevations);
    switch (result.status) {
        case VolumeStatus::Ok:
        case VolumeStatus::NoRowAbove:
            return result.volume;
        case VolumeStatus::NoRowBelow:
        case VolumeStatus::NotANumber:
            break;
    }
    return std::nullopt;
}

void MainWindow::queryVolume() {
    const QueryResult result =
        tavmeli::queryVolume(txtElevUser->text().toUtf8().toStdString(), GridFraTESCalc->table(),
                             m_app.services().locale.numberSeparators(), m_curveElevations);
    if (result.outcome == QueryOutcome::Volume) {
        // The text must be set before the indicator is drawn, since drawLevelIndicator copies it
        // into the volume display box.
        txtVolume->setText(QString::fromStdString(result.volumeText));
        drawLevelIndicator();
        return;
    }
    // The old volume is cleared before the message, so it does not stand beside a level it does
    // not belong to.
    txtVolume->clear();
    m_app.message(failureMessage(result.outcome), MessageButtons::Ok, MessageIcon::Exclamation);
    // The display boxes keep the last successful query's values.
    FrameGraphRTLy->hide();
    FrameGraphRTLx->hide();
}

}  // namespace tavmeli
