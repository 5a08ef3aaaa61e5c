/*
 * Holds the state the windows share about one project. The setters for units, level query and
 * answer store first and signal afterwards, so a slot already reads the new value; they signal
 * even when the value is the same.
 */
#include "app/session/ProjectSession.h"

#include <memory>
#include <utility>

#include "ui/StorageCurveModel.h"

namespace tavmeli {

ProjectSession::ProjectSession(StorageCurveModel& curve,
                               InstallationValuesStore& installationValues)
    : m_curve(curve), m_installationValues(installationValues), m_document(curve) {}

UnitCaptions ProjectSession::unitCaptions() const {
    return tavmeli::unitCaptions(m_units);
}

void ProjectSession::setUnits(MeasurementUnits units) {
    m_units = units;
    emit unitsChanged();
}

void ProjectSession::setLevelQueryOn(bool on) {
    m_levelQueryOn = on;
    emit levelQueryOnChanged(on);
}

void ProjectSession::setAnswer(const VolumeAnswer& answer) {
    m_lastAnswer = answer;
    emit answerChanged();
}

void ProjectSession::clearAnswer() {
    m_lastAnswer.reset();
    emit answerChanged();
}

void ProjectSession::setReadingTimeText(const QString& text) {
    m_readingTime = text;
}

void ProjectSession::setClock(Clock clock) {
    m_clock = std::move(clock);
}

void ProjectSession::restoreCurve(StorageCurve curve) {
    // The model is changed before the signal, so slots find the restored curve in place.
    m_curve.replaceCurve(std::move(curve));
    emit curveRestored();
}

void ProjectSession::settleUnsavedChanges(std::function<void()> then) {
    if (m_settleUnsavedChanges) {
        m_settleUnsavedChanges(std::move(then));
    } else {
        then();
    }
}

// Both flags are shared with the callback, which may outlive this call. Run before the settler
// returns, it finds asking true and sets settledNow, so the result is true and later is not
// called. Run afterwards, it calls later; never run, it leaves the result false.
bool ProjectSession::settleUnsavedChangesNowOr(std::function<void()> later) {
    // Whether the answer came while still asking tells "now" from "later".
    auto asking = std::make_shared<bool>(true);
    auto settledNow = std::make_shared<bool>(false);
    settleUnsavedChanges([asking, settledNow, later = std::move(later)] {
        if (*asking) {
            *settledNow = true;
        } else {
            later();
        }
    });
    *asking = false;
    return *settledNow;
}

void ProjectSession::setUnsavedChangesSettler(Settler settler) {
    m_settleUnsavedChanges = std::move(settler);
}

void ProjectSession::setCurveAreas(std::uint64_t curveRevision,
                                   std::shared_ptr<const std::vector<double>> areas) {
    m_areasRevision = curveRevision;
    m_curveAreas = std::move(areas);
}

std::shared_ptr<const std::vector<double>> ProjectSession::curveAreas() const {
    const StorageCurve& curve = m_curve.curve();
    // Areas of another revision belong to an older curve. The size test keeps one area per row:
    // 100 areas beside 99 rows give null.
    if (!m_curveAreas || curve.revision() != m_areasRevision ||
        m_curveAreas->size() != curve.size()) {
        return nullptr;
    }
    return m_curveAreas;
}

}  // namespace tavmeli
