#pragma once

#include <QPushButton>

#include "app/ManagedWindow.h"
#include "ui/DepthSliceModel.h"
#include "ui/TextTableView.h"

namespace tavmeli {

// Third page of the report import: the depth slices cut from the column editor's text, shown in a
// table; its Next turns them into the storage curve of the main window.
class DepthSlicesPage final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit DepthSlicesPage(Application& app);

    // Builds the slices and the table anew from the column editor's text and the column ends;
    // column ends that cannot cut the text are reported and leave the table with its headers only.
    void rebuildSlices();

  public Q_SLOTS:
    // Back to the column editor.
    void goBack();
    // Turns the slices into the main window's storage curve, or reports that they give none.
    void goNext();
    // Unloads all three pages.
    void cancelImport();

  private:
    void buildButtons();
    void showSlices(std::shared_ptr<const DepthSliceList> slices);

    DepthSliceModel m_slices;
    TextTableView* m_sliceTable = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

}  // namespace tavmeli
