/*
 * Offers the unit choices as radio buttons and applies a choice to the session the moment it is
 * clicked. All of this runs through chooseUnit, which takes an option's index to the session, the
 * volume label and the summary box. OK therefore only hides the dialog, and neither button's
 * handler sets the units itself. Opening the dialog also applies the first choice.
 */
#include "app/dialogs/UnitsDialog.h"

#include "ui/AppFont.h"
#include "ui/DialogKeys.h"
#include "ui/FixedDialog.h"
#include "ui/FixedGeometry.h"
#include "ui/TabOrder.h"
#include "units/MeasurementUnits.h"

namespace tavmeli {
namespace {

// The dialog's layout in twips.
constexpr int kWidth = 6030;
constexpr int kHeight = 3285;
constexpr int kScreenLeft = 2760;
constexpr int kScreenTop = 3750;
constexpr TwipsRect kElevationGroup{240, 360, 5535, 975};
constexpr TwipsRect kVolumeGroup{240, 1560, 5535, 975};
// Counts from the volume group's corner, since the label is a child of that group.
constexpr TwipsRect kVolumeUnitLabel{360, 480, 1695, 255};
constexpr TwipsRect kSummaryEdit{240, 2760, 2175, 375};
constexpr TwipsRect kCancelButton{3360, 2760, 1215, 375};
constexpr TwipsRect kOkButton{4680, 2760, 1215, 375};

// One option per unit choice, in the elevation group, in the order of the choices.
struct OptionRow {
    const char* objectName;
    TwipsRect rect;
};
constexpr std::array<OptionRow, 3> kUnitOptions{{
    {"optElevUnit_0", {240, 480, 1095, 255}},
    {"optElevUnit_1", {1680, 480, 1215, 255}},
    {"optElevUnit_2", {3120, 480, 1815, 255}},
}};
// One index runs through this table, kUnitChoices and m_unitOptions, so a choice without a place
// here must stop the build. The member array has its own size of 3, which has to change along with
// them.
static_assert(kUnitOptions.size() == kUnitChoices.size());

}  // namespace

UnitsDialog::UnitsDialog(Application& app) : ManagedWindow<QWidget>(app) {
    setObjectName(QStringLiteral("dlgUnits"));
    setWindowTitle(QStringLiteral("Measurement units"));
    makeFixedDialog(*this, kWidth, kHeight);
    setFont(appFont());
    buildUnitOptions();
    buildVolumeUnit();
    buildSummaryAndButtons();
    chainTabOrder({m_okButton, m_cancelButton, m_unitOptions[0], m_unitOptions[1], m_unitOptions[2],
                   m_summaryEdit});
}

void UnitsDialog::buildUnitOptions() {
    m_elevationGroup = placeAt(new QGroupBox(QStringLiteral("Elevation / Depth unit"), this),
                               "fraElevUnit", kElevationGroup);
    for (std::size_t i = 0; i < m_unitOptions.size(); ++i) {
        // Radio buttons with the same parent exclude one another, so having the group as parent
        // keeps a single option checked.
        auto* option =
            new QRadioButton(QString::fromUtf8(kUnitChoices[i].optionCaption), m_elevationGroup);
        m_unitOptions[i] = placeAt(option, kUnitOptions[i].objectName, kUnitOptions[i].rect);
        widenToFitText(*option);
        const int index = static_cast<int>(i);
        // The index is captured by value because the loop is long over when a click arrives.
        connect(option, &QRadioButton::clicked, this, [this, index] { chooseUnit(index); });
    }
}

void UnitsDialog::buildVolumeUnit() {
    m_volumeGroup = placeAt(new QGroupBox(QStringLiteral("Storage / Volume unit"), this),
                            "fraVolUnit", kVolumeGroup);
    m_volumeUnitLabel = placeAt(new QLabel(m_volumeGroup), "lblVolUnit", kVolumeUnitLabel);
}

void UnitsDialog::buildSummaryAndButtons() {
    m_summaryEdit = placeAt(new QLineEdit(this), "Text1", kSummaryEdit);
    m_summaryEdit->setAccessibleName(QStringLiteral("Chosen units"));

    m_cancelButton =
        placeAt(new QPushButton(QStringLiteral("&Cancel"), this), "CancelButton", kCancelButton);
    m_okButton = placeAt(new QPushButton(QStringLiteral("&OK"), this), "OKButton", kOkButton);
    // Enter presses the focused button, else OK; Esc presses Cancel.
    DialogKeys::install(*this, m_okButton, m_cancelButton);
    connect(m_okButton, &QPushButton::clicked, this, &UnitsDialog::keepChoice);
    connect(m_cancelButton, &QPushButton::clicked, this, &UnitsDialog::closeDialog);
}

void UnitsDialog::onOpened() {
    moveTwips(*this, kScreenLeft, kScreenTop);
    // setChecked does not emit clicked, so the choice has to be applied by a call of its own.
    m_unitOptions[0]->setChecked(true);
    chooseUnit(0);
    m_okButton->setFocus();
}

// The index must be a valid position in kUnitChoices; it is not checked here.
void UnitsDialog::chooseUnit(int index) {
    const UnitChoice& choice = kUnitChoices[static_cast<std::size_t>(index)];
    m_app.session().setUnits(choice.units);
    m_volumeUnitLabel->setText(QString::fromStdString(unitCaptions(choice.units).volume));
    m_summaryEdit->setText(QString::fromStdString(unitsSummary(choice.units)));
}

void UnitsDialog::keepChoice() {
    hide();
}

void UnitsDialog::closeDialog() {
    m_app.windows().close(*this);
}

}  // namespace tavmeli
