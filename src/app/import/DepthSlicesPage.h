#pragma once

#include <QPushButton>
#include <chrono>
#include <memory>

#include "app/ManagedWindow.h"
#include "import/DepthSlicer.h"
#include "ui/DepthSliceModel.h"
#include "ui/TextTableView.h"

namespace tavmeli {

// Third page of the report import: the depth slices cut from the column editor's text, shown in a
// table; its Next turns them into the storage curve of the main window.
class BackgroundStep;

class DepthSlicesPage final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit DepthSlicesPage(Application& app);

    // Takes the slices the column editor cut from its text into the table and the application;
    // column ends that could not cut the text are reported and leave the table with its headers
    // only.
    void showBuiltSlices(SliceBuild build, std::shared_ptr<const DepthSliceList> slices);

    // How long building the curve goes on before its progress is shown.
    void setProgressDelay(std::chrono::milliseconds delay);

  public Q_SLOTS:
    // Back to the column editor.
    void goBack();
    // Turns the slices into the main window's storage curve, or reports that they give none. The
    // curve is built on a worker thread; a long build shows its progress, and its Cancel leaves
    // the page and the main window as they were.
    void goNext();
    // Unloads all three pages; while the curve is built, stops that first.
    void cancelImport();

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
