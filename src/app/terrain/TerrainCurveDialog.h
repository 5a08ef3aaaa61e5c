#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "app/ManagedWindow.h"
#include "app/terrain/TerrainCurve.h"
#include "platform/terrain/TerrainModelReader.h"
#include "terrain/CapacityTable.h"

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace tavmeli {

class BackgroundJob;
class TerrainCurveModel;
class TerrainModelView;

// "Curve from a terrain model": the raster, an optional boundary, the vertical unit, the levels
// (a step or a number of rows, up to a top), a picture of the model and a preview of the curve.
// A changed raster, boundary or unit reads the model again in the background, changed levels
// compute the table again; a long run shows its progress and may be stopped. OK (on once there
// is a table) puts the curve in the main window as an import does, unsaved; Cancel leaves the
// main window's curve as it was.
class TerrainCurveDialog final : public ManagedWindow<QDialog> {
    Q_OBJECT
  public:
    // `showCurve` has the main window show the curve just put in the application's model, as it
    // shows an imported one; false when it cannot.
    TerrainCurveDialog(Application& app, std::function<bool()> showCurve);
    ~TerrainCurveDialog() override;

  public Q_SLOTS:
    void accept() override;
    void reject() override;

  private:
    // TerrainCurveDialog.cpp: the controls.
    void buildInputs(QFormLayout& form);
    QWidget* buildLevels();
    void buildWorkRow(QFormLayout& form);
    QWidget* buildPreviews();
    void connectInputs();
    void browseForRaster();
    void browseForBoundary();
    // The file chosen in an open dialog; empty when it was cancelled or failed.
    QString chooseFile(const QString& title, const QString& filter, const QString& current);

    // TerrainCurveWork.cpp: the reading, the table and OK.
    // After any change of the inputs: the model read again when the raster, boundary or unit
    // changed, else the table computed again when the levels changed.
    void followInputs();
    void readModel(const TerrainRequest& request);
    void takeReading(const TerrainRequest& request, TerrainReading reading, QImage picture);
    void computeTable();
    void takeTable(const CapacityLevels& levels, std::shared_ptr<const TerrainCurve> curve,
                   const QString& problem);
    void stopWork();
    void showWorking(const QString& what);
    void endWorking();
    void showProblem(const QString& problem);
    void showCurve(std::shared_ptr<const TerrainCurve> curve);
    TerrainRequest requestFromInputs() const;
    QString modelSummary(const TerrainModel& model) const;

    std::function<bool()> m_showCurve;

    QLineEdit* m_rasterEdit = nullptr;
    QPushButton* m_rasterBrowse = nullptr;
    QLineEdit* m_boundaryEdit = nullptr;
    QPushButton* m_boundaryBrowse = nullptr;
    QComboBox* m_unitBox = nullptr;
    QRadioButton* m_stepOption = nullptr;
    QLineEdit* m_stepEdit = nullptr;
    QRadioButton* m_rowsOption = nullptr;
    QSpinBox* m_rowsBox = nullptr;
    QLineEdit* m_topEdit = nullptr;
    QLabel* m_modelInfo = nullptr;
    QLabel* m_problem = nullptr;
    QWidget* m_workRow = nullptr;
    QLabel* m_workLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_stopButton = nullptr;
    TerrainModelView* m_modelView = nullptr;
    QTableView* m_curveTable = nullptr;
    TerrainCurveModel* m_curveModel = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_okButton = nullptr;

    BackgroundJob* m_readJob = nullptr;
    BackgroundJob* m_tableJob = nullptr;
    // Typing pauses this long before the dialog follows what was typed.
    QTimer m_typingPause;
    // Progress shows only for work that takes longer than this.
    QTimer m_progressDelay;

    // The request last read (or being read), the model it gave, the levels last computed (or
    // being computed) on it and the curve they gave.
    std::optional<TerrainRequest> m_requested;
    std::shared_ptr<const TerrainModel> m_model;
    std::optional<CapacityLevels> m_levelsComputed;
    std::shared_ptr<const TerrainCurve> m_curve;
};

}  // namespace tavmeli
