#pragma once

#include <QPushButton>
#include <chrono>
#include <memory>

#include "app/ManagedWindow.h"
#include "app/import/CurveFromSlices.h"
#include "import/DepthSlicer.h"
#include "ui/DepthSliceModel.h"
#include "ui/TextTableView.h"

namespace tavmeli {

class BackgroundStep;

// Third page of the report import: the depth slices cut from the column editor's text, shown in a
// table; its Next turns them into a storage curve.
class DepthSlicesPage final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit DepthSlicesPage(Application& app);
    // A build still running is given up, and the pointer is normal again.
    ~DepthSlicesPage() override;
    DepthSlicesPage(const DepthSlicesPage&) = delete;
    DepthSlicesPage& operator=(const DepthSlicesPage&) = delete;

    // Takes the slices the column editor cut from its text into the table and the application;
    // column ends that could not cut the text are reported and leave the table with its headers
    // only.
    void showBuiltSlices(SliceBuild build, std::shared_ptr<const DepthSliceList> slices);

    // How long building the curve goes on before its progress is shown.
    void setProgressDelay(std::chrono::milliseconds delay);

    // Stops a build of the curve that is running: its slices are about to be replaced.
    void stopBuilding();

  public Q_SLOTS:
    // Asks to go back to the column editor.
    void goBack();
    // Builds the curve of the application's slices in the background; curveBuilt() hands it on.
    // A long build shows its progress, and its Cancel leaves the page and the main window as
    // they were.
    void goNext();
    // Asks for all three pages to be unloaded; while the curve is built, stops that first.
    void cancelImport();

  Q_SIGNALS:
    void backRequested();
    // The curve of the slices the page shows, built and checked (or refused); the pointer is
    // still the hourglass.
    void curveBuilt(const std::shared_ptr<SlicesCurve>& built);
    void cancelled();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildButtons();
    void showSlices(std::shared_ptr<const DepthSliceList> slices);

    DepthSliceModel m_slices;
    TextTableView* m_sliceTable = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    BackgroundStep* m_curveStep = nullptr;
    bool m_closeAfterStep = false;
    bool m_cancelAfterStep = false;
};

}  // namespace tavmeli
