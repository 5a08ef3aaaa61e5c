#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/session/ProjectDocument.h"
#include "session/VolumeAnswer.h"
#include "units/MeasurementUnits.h"

namespace tavmeli {

class HistoryRecording;
class InstallationValuesStore;
class StorageCurve;
class StorageCurveModel;

// What the program's windows share about the project in hand: the storage curve, the units its
// captions name, whether the volume query is on, the last answer of the query, the reading time
// of the query panel's Data Entry, and the tide gauge installation's values. Windows show it and
// follow its signals; they change it through the level query and their own commands.
class ProjectSession final : public QObject {
    Q_OBJECT
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    ProjectSession(StorageCurveModel& curve, InstallationValuesStore& installationValues);

    StorageCurveModel& curveModel() { return m_curve; }
    const StorageCurveModel& curveModel() const { return m_curve; }
    InstallationValuesStore& installationValues() { return m_installationValues; }

    MeasurementUnits units() const { return m_units; }
    UnitCaptions unitCaptions() const;
    void setUnits(MeasurementUnits units);

    // On while a curve from a file, the import or the recovery is shown; off before the first and
    // after New.
    bool isLevelQueryOn() const { return m_levelQueryOn; }
    void setLevelQueryOn(bool on);

    // Nothing before the first answer, after a refused query and once the curve it answered on
    // was replaced.
    const std::optional<VolumeAnswer>& lastAnswer() const { return m_lastAnswer; }
    void setAnswer(const VolumeAnswer& answer);
    void clearAnswer();

    // The project file of the curve in hand.
    ProjectDocument& document() { return m_document; }
    const ProjectDocument& document() const { return m_document; }

    // The reading's date and time as the Data Entry boxes hold them, "2011-05-21 14:30".
    QString readingTimeText() const { return m_readingTime; }
    void setReadingTimeText(const QString& text);

    // The time an answer is stamped with; the system clock unless told otherwise.
    std::chrono::system_clock::time_point now() const { return m_clock(); }
    void setClock(Clock clock);

    // Puts the recovery file's curve in the model: a curve in no file, all of it unsaved, which
    // the main window shows as such.
    void restoreCurve(StorageCurve curve);
    // With unsaved changes, asks whether to save them (and saves), discard them or cancel; `then`
    // goes on once the curve may be replaced: at once, or once the save succeeded, never on
    // Cancel or a failed save. The main window answers while it is open; at once without it.
    using Settler = std::function<void(std::function<void()> then)>;
    void settleUnsavedChanges(std::function<void()> then);
    // For a step that must answer at once, as a close event does: true when the curve may go now
    // (nothing unsaved, or discarded); else false, and `later` goes on once the save succeeded.
    bool settleUnsavedChangesNowOr(std::function<void()> later);
    void setUnsavedChangesSettler(Settler settler);

    // The flooded area (m²) at each row of a curve made from a terrain model, given with the
    // revision of the model's curve it belongs to. They are the curve's only while it stays that
    // curve: any replacement or change of it gives it a new revision, and the areas are gone.
    void setCurveAreas(std::uint64_t curveRevision,
                       std::shared_ptr<const std::vector<double>> areas);
    // The areas of the curve in the model, one per row; null for a curve that has none.
    std::shared_ptr<const std::vector<double>> curveAreas() const;
    // Where readings of the level are kept; null until the composition gives it.
    HistoryRecording* history() const { return m_history; }
    void setHistory(HistoryRecording* history) { m_history = history; }

  Q_SIGNALS:
    void unitsChanged();
    void levelQueryOnChanged(bool on);
    // A new answer, or the answer taken away.
    void answerChanged();
    void curveRestored();

  private:
    StorageCurveModel& m_curve;
    InstallationValuesStore& m_installationValues;
    MeasurementUnits m_units = MeasurementUnits::StartingMetres;
    bool m_levelQueryOn = false;
    std::optional<VolumeAnswer> m_lastAnswer;
    QString m_readingTime;
    ProjectDocument m_document;
    Clock m_clock = [] { return std::chrono::system_clock::now(); };
    Settler m_settleUnsavedChanges;
    std::uint64_t m_areasRevision = 0;
    std::shared_ptr<const std::vector<double>> m_curveAreas;
    HistoryRecording* m_history = nullptr;
};

}  // namespace tavmeli
