#include "app/import/DepthSlicesPage.h"

#include <utility>

#include "app/import/BackgroundStep.h"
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
    m_curveStep = new BackgroundStep(
        *this, {"dlgBuildingCurve", "cmdCancelBuilding", QStringLiteral("Building the curve"),
                QStringLiteral("Building the curve\u2026")});
}

DepthSlicesPage::~DepthSlicesPage() {
    if (m_curveStep->isRunning()) {
        m_app.services().pointer.set(MousePointerShape::Normal);
    }
}

void DepthSlicesPage::stopBuilding() {
    m_curveStep->stop();
}

void DepthSlicesPage::setProgressDelay(std::chrono::milliseconds delay) {
    m_curveStep->setProgressDelay(delay);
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

void DepthSlicesPage::showBuiltSlices(SliceBuild build,
                                      std::shared_ptr<const DepthSliceList> slices) {
    switch (build) {
        case SliceBuild::ColumnsOutOfOrder:
            m_app.message(QStringLiteral("Value cols NOK : Column 1 is bigger then Column 2 !"));
            break;
        case SliceBuild::LineNotCut:
            m_app.message(QStringLiteral("Value cols NOK !"));
            break;
        case SliceBuild::Built:
        case SliceBuild::Stopped:
            break;
    }
    // A refused cut leaves an empty list; the table and the application hold one list together.
    if (build != SliceBuild::Built) {
        slices = nullptr;
    }
    showSlices(nullptr);
    m_app.replaceDepthSlices(slices);
    showSlices(std::move(slices));
}

void DepthSlicesPage::goBack() {
    if (m_curveStep->isRunning()) {
        return;
    }
    emit backRequested();
}

void DepthSlicesPage::goNext() {
    // Enter pressed again while the curve is built starts no second build.
    if (m_curveStep->isRunning()) {
        return;
    }
    // The hourglass shows meanwhile. A refusal is shown by the build's receiver, with the text
    // and report line that stopped it.
    m_app.services().pointer.set(MousePointerShape::Hourglass);
    // The work shares the slices, which nothing changes (a new cut replaces the list), and builds
    // its own curve.
    const std::shared_ptr<const DepthSliceList> slices = m_app.sharedDepthSlices();
    const NumberSeparators userFormat = m_app.services().locale.numberSeparators();
    m_curveStep->run(
        [slices, userFormat](JobControl& control) {
            return std::make_shared<SlicesCurve>(
                buildSlicesCurve(*slices, userFormat, &control.stopFlag()));
        },
        [this, slices](const std::shared_ptr<SlicesCurve>& built, bool stopped) {
            // Slices cut anew meanwhile (the column page stays open beside this one) make the
            // curve built from the last ones of no use.
            // The build's hourglass goes first: the receiver may start a save with its own.
            m_app.services().pointer.set(MousePointerShape::Normal);
            if (!stopped && m_app.sharedDepthSlices() == slices) {
                emit curveBuilt(built);
            }
            if (std::exchange(m_cancelAfterStep, false)) {
                m_closeAfterStep = false;
                emit cancelled();
            } else if (std::exchange(m_closeAfterStep, false)) {
                m_app.windows().close(*this);
            }
        });
}

void DepthSlicesPage::cancelImport() {
    if (m_curveStep->isRunning()) {
        m_cancelAfterStep = true;
        m_curveStep->stop();
        return;
    }
    emit cancelled();
}

void DepthSlicesPage::closeEvent(QCloseEvent* event) {
    if (m_curveStep->isRunning()) {
        // The page closes once the build has stopped.
        event->ignore();
        m_closeAfterStep = true;
        m_curveStep->stop();
        return;
    }
    ManagedWindow<QWidget>::closeEvent(event);
}

}  // namespace tavmeli
