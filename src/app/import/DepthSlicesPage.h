#pragma once

#include <QFrame>
#include <QPushButton>

#include "app/ManagedWindow.h"
#include "ui/FlexGrid.h"

namespace tavmeli {

// Third page of the report import: the depth slices cut from the column editor's text, shown in a
// table; its Next turns them into the storage curve of the main window.
class DepthSlicesPage final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit DepthSlicesPage(Application& context);

    FlexGrid* GridData;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* cmdCancel;
    QFrame* Line1;

    // Builds the slices and the table anew from the column editor's text and the column ends.
    void BuildTable();

    void cmdBack_Click();
    void cmdNext_Click();
    void cmdCancel_Click();
};

}  // namespace tavmeli
