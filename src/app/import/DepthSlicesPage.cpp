#include "app/import/DepthSlicesPage.h"

#include "app/import/ColumnEndsPage.h"
#include "app/import/CurveFromSlices.h"
#include "app/import/ReportFilePage.h"
#include "app/import/WizardPage.h"
#include "import/DepthSlicer.h"
#include "numbers/NumberText.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {

DepthSlicesPage::DepthSlicesPage(Application& context) : ManagedWindow<QWidget>(context) {
    setUpWizardPage(*this, "dlgTableTerramodel", "Dialog Caption");

    GridData = new FlexGrid(this);
    GridData->setObjectName(QStringLiteral("GridData"));
    GridData->setAccessibleName(QStringLiteral("Depth slices"));
    setGeometryTwips(*GridData, 1560, 360, 8595, 2415);

    cmdBack = wizardButton(*this, "cmdBack", "Back", kBackButton);
    cmdNext = wizardButton(*this, "cmdNext", "Next", kNextButton);
    cmdCancel = wizardButton(*this, "cmdCancel", "Cancel", kCancelButton);
    Line1 = wizardRule(*this);

    connect(cmdBack, &QPushButton::clicked, this, &DepthSlicesPage::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &DepthSlicesPage::cmdNext_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &DepthSlicesPage::cmdCancel_Click);
}

void DepthSlicesPage::BuildTable() {
    TextGrid& grid = GridData->table();
    grid.setFixedCols(0);
    grid.setCols(4);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setTextMatrix(0, 0, "Initial Depth");
    grid.setTextMatrix(0, 1, "End Depth");
    grid.setTextMatrix(0, 2, "Cut Volume");
    grid.setTextMatrix(0, 3, "Fill Volume");
    const int width = static_cast<int>(roundHalfEven((GridData->widthTwips() - 480) / 4.0));
    for (int c = 0; c < 4; ++c) {
        grid.setColWidth(c, width);
    }

    const std::string text = m_app.windows().instance<ColumnEndsPage>().textEditText();
    ProgramState& state = m_app.state();
    switch (buildDepthSlices(text, state.columnEnds, state.depthSlices)) {
        case SliceBuild::ColumnsOutOfOrder:
            m_app.message(QStringLiteral("Value cols NOK : Column 1 is bigger then Column 2 !"));
            return;
        case SliceBuild::LineNotCut:
            m_app.message(QStringLiteral("Value cols NOK !"));
            return;
        case SliceBuild::Built:
            break;
    }
    const std::vector<DepthSlice>& slices = state.depthSlices;
    grid.reserveRows(static_cast<int>(slices.size()));
    std::string row;
    for (std::size_t k = 1; k < slices.size(); ++k) {
        const DepthSlice& slice = slices[k];
        row.clear();
        row.append(slice.initialDepth).append(1, '\t').append(slice.endDepth).append(1, '\t');
        row.append(slice.cutVolume).append(1, '\t').append(slice.fillVolume);
        grid.addItem(row);
    }
}

void DepthSlicesPage::cmdBack_Click() {
    m_app.windows().show<ColumnEndsPage>();
}

void DepthSlicesPage::cmdNext_Click() {
    if (!showCurveFromSlices(m_app)) {
        m_app.message(QStringLiteral("No valid data in Grid!"));
    }
}

void DepthSlicesPage::cmdCancel_Click() {
    WindowRegistry& forms = m_app.windows();
    forms.close(*this);
    forms.close<ColumnEndsPage>();
    forms.close<ReportFilePage>();
}

}  // namespace tavmeli
