// The dialog's work: reading the model and computing the table in the background, and OK.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <utility>

#include "app/BackgroundJob.h"
#include "app/terrain/TerrainCurveDialog.h"
#include "app/terrain/TerrainCurveModel.h"
#include "app/terrain/TerrainLevelsInput.h"
#include "app/terrain/TerrainModelView.h"
#include "app/terrain/TerrainPreviewImage.h"
#include "numbers/NumberFormatting.h"

namespace tavmeli {
namespace {

// The picture of the model is made at most this large; the view scales it to fit.
constexpr QSize kPictureBounds{640, 480};

// Paths are compared as typed: two spellings of one file are two requests, and the model is read
// again.
bool sameRequest(const TerrainRequest& a, const TerrainRequest& b) {
    return a.rasterPath == b.rasterPath && a.boundaryPath == b.boundaryPath &&
           a.verticalUnit == b.verticalUnit;
}

// What the reading job hands back. The picture is made in the job too, so that the window does not
// wait for it.
struct ReadOutcome {
    TerrainReading reading;
    QImage picture;
};

struct TableOutcome {
    std::shared_ptr<const TerrainCurve> curve;
    QString problem;
};

}  // namespace

TerrainRequest TerrainCurveDialog::requestFromInputs() const {
    TerrainRequest request;
    request.rasterPath = m_rasterEdit->text().trimmed();
    request.boundaryPath = m_boundaryEdit->text().trimmed();
    // Index 1 is feet; every other index, also -1 for no choice, gives metres.
    request.verticalUnit =
        m_unitBox->currentIndex() == 1 ? VerticalUnit::Feet : VerticalUnit::Metres;
    return request;
}

void TerrainCurveDialog::followInputs() {
    // A pause still running would follow the same inputs a second time.
    m_typingPause.stop();
    const TerrainRequest request = requestFromInputs();
    if (!m_requested || !sameRequest(request, *m_requested)) {
        readModel(request);
        return;
    }
    // While the model is still being read this does nothing; takeReading calls computeTable
    // itself, which then takes the levels from the boxes as they are at that moment.
    computeTable();
}

// Drops all that came from the former request, then starts the reading. m_requested is set first,
// because takeReading compares each result with it to tell a current reading from an outdated one.
void TerrainCurveDialog::readModel(const TerrainRequest& request) {
    m_requested = request;
    m_model.reset();
    m_levelsComputed.reset();
    // This job works on the former model. Should its result still arrive, takeTable drops it, as
    // m_levelsComputed is now empty.
    m_tableJob->stop();
    showCurve(nullptr);
    m_modelView->setImage({});
    m_modelInfo->clear();
    showProblem({});
    if (request.rasterPath.isEmpty()) {
        m_readJob->stop();
        m_modelView->setPlaceholder(QStringLiteral("Choose a terrain model to see it here."));
        endWorking();
        return;
    }
    m_modelView->setPlaceholder(QStringLiteral("Reading the terrain model…"));
    showWorking(QStringLiteral("Reading the terrain model…"));
    m_readJob->start(
        [request](JobControl& control) {
            ReadOutcome outcome;
            outcome.reading = readTerrainModel(request, [&control](double fraction) {
                // The reading fills the bar up to 95 and leaves the rest for the picture: a
                // fraction of 0.5 reports 47. The value returned tells the reader whether to go
                // on.
                control.reportProgress(static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 95.0));
                return !control.stopAsked();
            });
            if (outcome.reading.model && !control.stopAsked()) {
                outcome.picture = terrainPreviewImage(*outcome.reading.model, kPictureBounds);
            }
            return outcome;
        },
        [this, request](ReadOutcome outcome) {
            // The request is captured by value, since the caller's object may be gone when the
            // result arrives.
            takeReading(request, std::move(outcome.reading), std::move(outcome.picture));
        });
}

void TerrainCurveDialog::takeReading(const TerrainRequest& request, TerrainReading reading,
                                     QImage picture) {
    endWorking();
    // The inputs changed while this was being read: its result must not replace what belongs to
    // the newer request.
    if (!m_requested || !sameRequest(request, *m_requested)) {
        return;
    }
    if (!reading.model) {
        // A stopped reading is read again by the next change, or Enter in a box.
        m_requested.reset();
        m_modelView->setPlaceholder(reading.problem.isEmpty()
                                        ? QStringLiteral("Reading stopped.")
                                        : QStringLiteral("The terrain model could not be read."));
        showProblem(reading.problem);
        return;
    }
    m_model = std::move(reading.model);
    m_modelView->setImage(std::move(picture));
    m_modelInfo->setText(modelSummary(*m_model));
    // The first table for this model; m_levelsComputed was emptied in readModel, so this is not
    // skipped as already done.
    computeTable();
}

// Turns the boxes into levels and starts the table job, unless the levels are wrong or their table
// is already there or under way. The result comes back through takeTable.
void TerrainCurveDialog::computeTable() {
    if (!m_model) {
        return;
    }
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    const TerrainLevelsChoice choice = terrainLevels(
        {m_rowsOption->isChecked(), m_stepEdit->text(), m_rowsBox->value(), m_topEdit->text()},
        format);
    if (!choice.problem.isEmpty()) {
        // With the levels forgotten, a late result of the stopped job is dropped, and the former
        // levels are computed afresh when they are typed again.
        m_levelsComputed.reset();
        m_tableJob->stop();
        showCurve(nullptr);
        showProblem(choice.problem);
        return;
    }
    // Equal levels alone are not enough: without a curve or a running job there would be nothing
    // to show for them, so they are computed again.
    if (m_levelsComputed && sameLevels(*m_levelsComputed, choice.levels) &&
        (m_curve || m_tableJob->isRunning())) {
        return;
    }
    m_levelsComputed = choice.levels;
    // The old curve no longer matches the boxes; clearing it also turns OK off until the new one
    // is there.
    showCurve(nullptr);
    showProblem({});
    showWorking(QStringLiteral("Computing the curve…"));
    const CapacityLevels levels = choice.levels;
    // The job holds its own share of the model, so the cells stay alive even if readModel lets go
    // of m_model meanwhile. Levels and format are copies for the same reason.
    m_tableJob->start(
        [model = m_model, levels, format](JobControl& control) {
            TableOutcome outcome;
            const CapacityTableResult table = capacityTable(
                model->cells, model->cellArea, levels, [&control] { return control.stopAsked(); });
            outcome.problem = QString::fromStdString(table.problem);
            // Without rows the curve stays null, which takeTable treats as stopped or failed,
            // depending on whether there is a problem text.
            if (!table.rows.empty()) {
                outcome.curve =
                    std::make_shared<const TerrainCurve>(terrainCurve(table.rows, format));
            }
            return outcome;
        },
        [this, levels](TableOutcome outcome) {
            takeTable(levels, std::move(outcome.curve), outcome.problem);
        });
}

void TerrainCurveDialog::takeTable(const CapacityLevels& levels,
                                   std::shared_ptr<const TerrainCurve> curve,
                                   const QString& problem) {
    endWorking();
    // A table for levels that have since changed, or for a model since dropped, is ignored.
    if (!m_levelsComputed || !sameLevels(levels, *m_levelsComputed)) {
        return;
    }
    if (!curve) {
        // Stopped, or no table: the next change computes again.
        m_levelsComputed.reset();
        showProblem(problem.isEmpty() ? QStringLiteral("Computing the curve stopped.") : problem);
        return;
    }
    showCurve(std::move(curve));
}

void TerrainCurveDialog::stopWork() {
    m_readJob->stop();
    m_tableJob->stop();
}

void TerrainCurveDialog::showWorking(const QString& what) {
    m_workLabel->setText(what);
    m_progress->setValue(0);
    // The row of progress is not shown here but left to this timer, so short work passes without a
    // flicker. Starting it again begins the delay anew.
    m_progressDelay.start();
}

void TerrainCurveDialog::endWorking() {
    // Both jobs end through here; while either still runs, the row and its Stop button must stay.
    if (m_readJob->isRunning() || m_tableJob->isRunning()) {
        return;
    }
    m_progressDelay.stop();
    m_workRow->hide();
}

void TerrainCurveDialog::showProblem(const QString& problem) {
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
}

// Keeps the curve, its preview and the OK button in step. Change m_curve only through here, or OK
// could be on without a curve to hand over.
void TerrainCurveDialog::showCurve(std::shared_ptr<const TerrainCurve> curve) {
    m_curve = std::move(curve);
    m_curveModel->setCurve(m_curve);
    m_okButton->setEnabled(m_curve != nullptr);
}

QString TerrainCurveDialog::modelSummary(const TerrainModel& model) const {
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    const auto number = [&format](double value) {
        return QString::fromStdString(formatShortest(value, format));
    };
    const auto metres = [&format](double value) {
        return QString::fromStdString(formatFixed3(value, format));
    };
    // Each arg call fills the lowest-numbered places still open, so the calls must keep the order
    // of %1 to %5.
    QString summary = QStringLiteral("%1 × %2 cells of %3 m × %4 m, %5 of them counted")
                          .arg(model.width)
                          .arg(model.height)
                          .arg(number(model.cellWidth), number(model.cellHeight))
                          .arg(model.countedCells);
    // Without counted cells there is no lowest or highest elevation to tell.
    if (model.countedCells > 0) {
        summary +=
            QStringLiteral(", from %1 m to %2 m").arg(metres(model.lowest), metres(model.highest));
    }
    if (!model.crsName.isEmpty()) {
        summary += QStringLiteral("; %1").arg(model.crsName);
    }
    // A unit other than the metre is named, and so is a metre taken for want of a system.
    const QString& unit = model.horizontalUnit;
    const bool inMetres = unit.startsWith(QStringLiteral("metre"), Qt::CaseInsensitive) ||
                          unit.startsWith(QStringLiteral("meter"), Qt::CaseInsensitive);
    if (!inMetres && !unit.isEmpty()) {
        // A bare "metre", five letters, adds nothing; a longer text that begins with it is shown
        // in full. An empty unit adds nothing either.
        summary += QStringLiteral("; its coordinates in %1, turned into metres").arg(unit);
    } else if (unit.size() > QStringLiteral("metre").size()) {
        summary += QStringLiteral("; coordinates in %1").arg(unit);
    }
    return summary + QStringLiteral(".");
}

void TerrainCurveDialog::accept() {
    if (!m_curve) {
        return;
    }
    // As an import does: unsaved changes of the curve shown are settled first (a Cancel there
    // leaves everything as it is, the dialog open); the new curve is then unsaved work.
    m_app.session().settleUnsavedChanges([&app = m_app, dialog = QPointer<TerrainCurveDialog>(this),
                                          curve = m_curve, showInMainWindow = m_showCurve] {
        // The areas are filed under the revision read after the replacement, so that they belong
        // to the new curve and not to the one before it. The captured share keeps the curve alive
        // even if the dialog is gone by now.
        app.curveModel().replaceCurve(curve->curve);
        app.session().setCurveAreas(app.curveModel().curve().revision(), curve->areas);
        app.recovery().markUnsaved();
        // On failure the dialog stays open, though the curve is already in the application's model
        // and marked as unsaved.
        if (!showInMainWindow || !showInMainWindow()) {
            app.message(QStringLiteral("The main window could not show the curve."));
            return;
        }
        // The pointer is null when the dialog was destroyed while the unsaved changes were being
        // settled.
        if (dialog) {
            app.windows().close(*dialog);
        }
    });
}

void TerrainCurveDialog::reject() {
    stopWork();
    m_app.windows().close(*this);
}

}  // namespace tavmeli
