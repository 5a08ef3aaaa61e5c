/*
 * Lets the user edit two numbers of a tide gauge installation beside a drawing of it. The
 * constructor builds the widgets once from two constant rows, and onOpened fills in the unit
 * labels and the boxes. The boxes are only a working copy: the application's installation values
 * hold the real pair, which changes only when OK finds both entries readable. Both ways out
 * through the buttons refill the boxes from those values before the window hides.
 */
#include "app/dialogs/ReducedDepthDialog.h"

#include <QDir>
#include <QGroupBox>
#include <tuple>
#include <utility>

#include "app/FailedWriteReason.h"
#include "app/session/InstallationValuesStore.h"
#include "numbers/NumberText.h"
#include "ui/AppFont.h"
#include "ui/DialogKeys.h"
#include "ui/FixedDialog.h"
#include "ui/FixedGeometry.h"
#include "ui/TabOrder.h"

namespace tavmeli {
namespace {

// The window's layout in twips; the entries' places are in their groups' coordinates.
constexpr int kWidth = 9630;
constexpr int kHeight = 3945;
constexpr TwipsRect kDrawing{120, 120, 5295, 3720};
constexpr TwipsRect kOkButton{6600, 3360, 1335, 375};
constexpr TwipsRect kCancelButton{8160, 3360, 1335, 375};

// A group with a bold caption around a prompt, its entry box and the unit after it.
struct EntryGroupRow {
    const char* groupName;
    const char* caption;
    // Counts from the window's corner, while the three rectangles below count from the group's:
    // the TBM entry box at 720 in a group at 5640 starts 6360 twips from the window's left edge.
    TwipsRect group;
    const char* promptName;
    // Serves twice: as the label's text and, through readEntry, as the name of the box in the
    // message about a bad entry.
    const char* prompt;
    TwipsRect promptRect;
    // Goes with a rectangle high enough for two lines, 495 twips against 255 for the prompt that
    // stays on one line.
    bool promptWraps;
    const char* editName;
    TwipsRect edit;
    const char* unitName;
    TwipsRect unit;
};

constexpr EntryGroupRow kTbmLevelGroup{
    .groupName = "Frame1",
    .caption = "Reduced Level of TBM",
    .group = {5640, 120, 3855, 1095},
    .promptName = "Label1",
    .prompt = "Enter RL of the TBM based from LSD:",
    .promptRect = {240, 360, 3015, 255},
    .promptWraps = false,
    .editName = "txtRLTBM",
    .edit = {720, 650, 1455, 315},
    .unitName = "lblUnit_0",
    .unit = {2280, 720, 495, 255},
};
constexpr EntryGroupRow kCableLengthGroup{
    .groupName = "Frame2",
    .caption = "Tide Gauge Cable Length",
    .group = {5640, 1560, 3855, 1335},
    .promptName = "Label2",
    .prompt = "Enter the cable length from TBM to 0m tide gauge:",
    .promptRect = {240, 360, 3375, 495},
    .promptWraps = true,
    .editName = "txtCableLength",
    .edit = {720, 900, 1455, 315},
    .unitName = "lblUnit_1",
    .unit = {2280, 960, 495, 255},
};

// Inside a bold group the controls keep the window's weight.
template <class W>
W* plain(W* widget) {
    // Qt passes a parent's font on to its children, so the group's bold caption font would reach
    // them too. Setting the weight on the widget itself stops that.
    QFont font = widget->font();
    font.setBold(false);
    widget->setFont(font);
    return widget;
}

// Builds the group in the window and returns its entry box and its unit label.
std::pair<QLineEdit*, QLabel*> addEntryGroup(QWidget* window, const EntryGroupRow& row) {
    auto* group =
        placeAt(new QGroupBox(QString::fromLatin1(row.caption), window), row.groupName, row.group);
    QFont bold = group->font();
    bold.setBold(true);
    group->setFont(bold);

    auto* prompt = placeAt(plain(new QLabel(QString::fromLatin1(row.prompt), group)),
                           row.promptName, row.promptRect);
    if (row.promptWraps) {
        prompt->setWordWrap(true);
        prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    auto* edit = placeAt(plain(new QLineEdit(group)), row.editName, row.edit);
    prompt->setBuddy(edit);
    edit->setAccessibleName(prompt->text());
    // Stays empty until onOpened, because the elevation unit can differ from one opening to the
    // next.
    auto* unit = placeAt(plain(new QLabel(group)), row.unitName, row.unit);
    return {edit, unit};
}

}  // namespace

ReducedDepthDialog::ReducedDepthDialog(Application& app) : ManagedWindow<QWidget>(app) {
    setObjectName(QStringLiteral("frmRDProp"));
    setWindowTitle(QStringLiteral("Reduced depth properties"));
    setWindowFlags(Qt::Window);
    resizeTwips(*this, kWidth, kHeight);
    setFont(appFont());

    m_drawing = placeAt(new ReducedDepthDrawing(this), "Picture1", kDrawing);
    std::tie(m_tbmLevelEdit, m_tbmLevelUnitLabel) = addEntryGroup(this, kTbmLevelGroup);
    std::tie(m_cableLengthEdit, m_cableLengthUnitLabel) = addEntryGroup(this, kCableLengthGroup);
    buildButtons();
    // The chain takes the widget pointers, so it comes after everything is built. Cancel precedes
    // OK in it although OK stands further left.
    chainTabOrder({m_drawing, m_tbmLevelEdit, m_cableLengthEdit, m_cancelButton, m_okButton});
}

void ReducedDepthDialog::buildButtons() {
    m_okButton = placeAt(new QPushButton(QStringLiteral("&OK"), this), "cmdOK", kOkButton);
    m_cancelButton =
        placeAt(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel", kCancelButton);
    // Enter presses the focused button, else OK; Esc presses Cancel.
    DialogKeys::install(*this, m_okButton, m_cancelButton);
    // OK does not hide the window by itself; storeEntries does so only once both entries have been
    // read.
    connect(m_okButton, &QPushButton::clicked, this, &ReducedDepthDialog::storeEntries);
    connect(m_cancelButton, &QPushButton::clicked, this, &ReducedDepthDialog::revertEntries);
}

void ReducedDepthDialog::onOpened() {
    const QString unit = QString::fromStdString(m_app.session().unitCaptions().elevation);
    for (QLabel* label : {m_tbmLevelUnitLabel, m_cableLengthUnitLabel}) {
        label->setText(unit);
        // The label's rectangle is only 495 twips wide, so its width is fitted after the text is
        // set.
        widenToFitText(*label);
    }
    showStoredValues();
    // The drawing is first in the tab order, so one Tab leads from here to the TBM level box.
    m_drawing->setFocus();
}

void ReducedDepthDialog::showStoredValues() {
    const std::optional<InstallationValues> stored = m_app.installationValues().values();
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    // With nothing stored the result is an empty text whatever the argument, so the 0.0 passed
    // below never appears and an unset value shows as a blank box.
    const auto text = [&](double value) {
        return stored ? QString::fromStdString(formatShortest(value, format)) : QString();
    };
    m_tbmLevelEdit->setText(text(stored ? stored->tbmLevel : 0.0));
    m_cableLengthEdit->setText(text(stored ? stored->cableLength : 0.0));
}

// Reads with the same separators that showStoredValues writes with, after dropping blanks at both
// ends. The example in the message is formatted with them too, so a user whose decimal sign is a
// comma is shown one.
std::optional<double> ReducedDepthDialog::readEntry(QLineEdit* edit, const char* prompt) {
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    if (const std::optional<double> value =
            toDoubleLocale(edit->text().trimmed().toStdString(), format)) {
        return value;
    }
    m_app.message(
        QStringLiteral("Enter a number in \"%1\", for example %2.")
            .arg(QString::fromLatin1(prompt), QString::fromStdString(formatShortest(12.5, format))),
        MessageButtons::Ok, MessageIcon::Exclamation);
    edit->setFocus();
    // With the whole text selected, the next key typed replaces the bad entry.
    edit->selectAll();
    return std::nullopt;
}

// Nothing is stored until both boxes have been read, so a good level beside a bad cable length
// leaves the stored pair as it was.
void ReducedDepthDialog::storeEntries() {
    const std::optional<double> tbmLevel = readEntry(m_tbmLevelEdit, kTbmLevelGroup.prompt);
    if (!tbmLevel) {
        return;
    }
    const std::optional<double> cableLength =
        readEntry(m_cableLengthEdit, kCableLengthGroup.prompt);
    if (!cableLength) {
        return;
    }
    InstallationValuesStore& store = m_app.installationValues();
    // A failed write is reported but does not keep the window open; the steps after it run either
    // way.
    if (const FileWrite written = store.store({*tbmLevel, *cableLength}); !written) {
        m_app.services().messages.showWithInformativeText(
            QStringLiteral("The reduced depth values could not be saved to %1. They "
                           "apply until the program ends.")
                .arg(QDir::toNativeSeparators(store.filePath())),
            failedWriteReason(written.problem), MessageButtons::Ok, MessageIcon::Exclamation);
    }
    showStoredValues();
    hide();
}

// The boxes are read nowhere but in storeEntries, so refilling them is all it takes to undo the
// typing.
void ReducedDepthDialog::revertEntries() {
    showStoredValues();
    hide();
}

}  // namespace tavmeli
