#include "app/import/DepthSlicesPage.h"

#include "app/import/ColumnEndsPage.h"
#include "app/import/CurveFromSlices.h"
#include "app/import/ReportFilePage.h"
#include "app/import/WizardPage.h"
#include "import/DepthSlicer.h"
#include "import/KeptLinesText.h"
#include "numbers/NumberText.h"
#include "ui/DialogKeys.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

constexpr TwipsRect kSliceTable{1560, 360, 8595, 2415};

}  // namespace

DepthSlicesPage::DepthSlicesPage(Application& app) : ManagedWindow<QWidget>(app) {
    setUpWizardPage(*this, "dlgTableTerramodel", "Dialog Caption");
    m_sliceTable = placeAt(new TextTableView(this), "GridData", kSliceTable);
    m_sliceTable->setModel(&m_slices);
    m_sliceTable->setAccessibleName(QStringLiteral("Depth slices"));
    // Tab leaves the table for the buttons; the arrow keys move between its cells.
    m_sliceTable->setTabKeyNavigation(false);
    buildButtons();
}

void DepthSlicesPage::buildButtons() {
    m_backButton = wizardButton(*this, "cmdBack", "&Back", wizardLayout::kBackButton);
    m_nextButton = wizardButton(*this, "cmdNext", "&Next", wizardLayout::kNextButton);
    m_cancelButton = wizardButton(*this, "cmdCancel", "&Cancel", wizardLayout::kCancelButton);
    wizardRule(*this);
    DialogKeys::install(*this, m_nextButton, m_cancelButton);

    connect(m_backButton, &QPushButton::clicked, this, &DepthSlicesPage::goBack);
    connect(m_nextButton, &QPushButton::clicked, this, &DepthSlicesPage::goNext);
    connect(m_cancelButton, &QPushButton::clicked, this, &DepthSlicesPage::cancelImport);
}

void DepthSlicesPage::showSlices(std::shared_ptr<const DepthSliceList> slices) {
    m_slices.replaceSlices(std::move(slices));
    // The columns share the table's width less 480 twips in equal parts.
    constexpr int kColumns = DepthSliceModel::kColumns;
    const int width =
        static_cast<int>(roundHalfEven((m_sliceTable->widthTwips() - 480) / double{kColumns}));
    m_sliceTable->setColumnWidthsTwips(std::vector<int>(kColumns, width));
}

void DepthSlicesPage::rebuildSlices() {
    showSlices(nullptr);
    // The last build's list goes before the new one is made, so that only one list is held.
    m_app.replaceDepthSlices(nullptr);
    auto slices = std::make_shared<DepthSliceList>();
    const SliceBuild build =
        buildDepthSlices(m_app.windows().instance<ColumnEndsPage>().reportText(),
                         m_app.settings().columnEnds, *slices);
    m_app.replaceDepthSlices(slices);
    switch (build) {
        case SliceBuild::ColumnsOutOfOrder:
            m_app.message(QStringLiteral("Value cols NOK : Column 1 is bigger then Column 2 !"));
            return;
        case SliceBuild::LineNotCut:
            m_app.message(QStringLiteral("Value cols NOK !"));
            return;
        case SliceBuild::Built:
            break;
    }
    showSlices(std::move(slices));
}

void DepthSlicesPage::goBack() {
    m_app.windows().show<ColumnEndsPage>();
}

void DepthSlicesPage::goNext() {
    // Building a long curve and its chart takes a moment: the hourglass shows meanwhile. A refusal
    // is shown by the build itself, with the text and report line that stopped it.
    MousePointer& pointer = m_app.services().pointer;
    pointer.set(MousePointerShape::Hourglass);
    showCurveFromSlices(m_app);
    pointer.set(MousePointerShape::Normal);
}

void DepthSlicesPage::cancelImport() {
    WindowRegistry& windows = m_app.windows();
    windows.close(*this);
    windows.close<ColumnEndsPage>();
    windows.close<ReportFilePage>();
}

}  // namespace tavmeli
