#include "app/session/ProjectSession.h"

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
    m_curve.replaceCurve(std::move(curve));
    emit curveRestored();
}

bool ProjectSession::settleUnsavedChanges() {
    return !m_settleUnsavedChanges || m_settleUnsavedChanges();
}

void ProjectSession::setUnsavedChangesSettler(std::function<bool()> settler) {
    m_settleUnsavedChanges = std::move(settler);
}

}  // namespace tavmeli
