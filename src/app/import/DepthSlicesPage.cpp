#include "app/import/DepthSlicesPage.h"

#include "app/import/ColumnEndsPage.h"
#include "app/import/CurveFromSlices.h"
#include "app/import/ReportFilePage.h"
#include "app/import/WizardPage.h"
#include "import/DepthSlicer.h"
#include "numbers/NumberText.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

constexpr TwipsRect kSliceTable{1560, 360, 8595, 2415};
constexpr int kSliceColumns = 4;

}  // namespace

DepthSlicesPage::DepthSlicesPage(Application& context) : ManagedWindow<QWidget>(context) {
    setUpWizardPage(*this, "dlgTableTerramodel", "Dialog Caption");
    m_sliceTable = placeAt(new FlexGrid(this), "GridData", kSliceTable);
    m_sliceTable->setAccessibleName(QStringLiteral("Depth slices"));
    buildButtons();
}

void DepthSlicesPage::buildButtons() {
    m_backButton = wizardButton(*this, "cmdBack", "Back", wizardLayout::kBackButton);
    m_nextButton = wizardButton(*this, "cmdNext", "Next", wizardLayout::kNextButton);
    m_cancelButton = wizardButton(*this, "cmdCancel", "Cancel", wizardLayout::kCancelButton);
    wizardRule(*this);

    connect(m_backButton, &QPushButton::clicked, this, &DepthSlicesPage::goBack);
    connect(m_nextButton, &QPushButton::clicked, this, &DepthSlicesPage::goNext);
    connect(m_cancelButton, &QPushButton::clicked, this, &DepthSlicesPage::cancelImport);
}

void DepthSlicesPage::writeTableHeader() {
    TextGrid& grid = m_sliceTable->table();
    grid.setFixedCols(0);
    grid.setCols(kSliceColumns);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setTextMatrix(0, 0, "Initial Depth");
    grid.setTextMatrix(0, 1, "End Depth");
    grid.setTextMatrix(0, 2, "Cut Volume");
    grid.setTextMatrix(0, 3, "Fill Volume");
    // The columns share the table's width less 480 twips in equal parts.
    const int width =
        static_cast<int>(roundHalfEven((m_sliceTable->widthTwips() - 480) / double{kSliceColumns}));
    for (int c = 0; c < kSliceColumns; ++c) {
        grid.setColWidth(c, width);
    }
}

void DepthSlicesPage::rebuildSlices() {
    writeTableHeader();
    const std::string text = m_app.windows().instance<ColumnEndsPage>().reportText();
    switch (buildDepthSlices(text, m_app.settings().columnEnds, m_app.depthSlices())) {
        case SliceBuild::ColumnsOutOfOrder:
            m_app.message(QStringLiteral("Value cols NOK : Column 1 is bigger then Column 2 !"));
            return;
        case SliceBuild::LineNotCut:
            m_app.message(QStringLiteral("Value cols NOK !"));
            return;
        case SliceBuild::Built:
            break;
    }
    const std::vector<DepthSlice>& slices = m_app.depthSlices();
    TextGrid& grid = m_sliceTable->table();
    grid.reserveRows(static_cast<int>(slices.size()) + 1);
    std::string row;
    for (const DepthSlice& slice : slices) {
        row.clear();
        row.append(slice.initialDepth).append(1, '\t').append(slice.endDepth).append(1, '\t');
        row.append(slice.cutVolume).append(1, '\t').append(slice.fillVolume);
        grid.addItem(row);
    }
}

void DepthSlicesPage::goBack() {
    m_app.windows().show<ColumnEndsPage>();
}

void DepthSlicesPage::goNext() {
    if (!showCurveFromSlices(m_app)) {
        m_app.message(QStringLiteral("No valid data in Grid!"));
    }
}

void DepthSlicesPage::cancelImport() {
    WindowRegistry& windows = m_app.windows();
    windows.close(*this);
    windows.close<ColumnEndsPage>();
    windows.close<ReportFilePage>();
}

}  // namespace tavmeli
