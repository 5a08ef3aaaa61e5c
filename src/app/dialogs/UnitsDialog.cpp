#include "app/dialogs/UnitsDialog.h"

#include "ui/AppFont.h"
#include "ui/FixedDialog.h"
#include "ui/FixedGeometry.h"
#include "units/MeasurementUnits.h"

namespace tavmeli {
namespace {

template <class W>
W* place(W* widget, const QString& name, const TwipsRect& rect) {
    widget->setObjectName(name);
    setGeometryTwips(*widget, rect);
    return widget;
}

const std::array<TwipsRect, 3> kOptionRects{{
    {240, 480, 1095, 255},
    {1680, 480, 1215, 255},
    {3120, 480, 1815, 255},
}};

}  // namespace

UnitsDialog::UnitsDialog(Application& context) : ManagedWindow<QWidget>(context) {
    setObjectName(QStringLiteral("dlgUnits"));
    setWindowTitle(QStringLiteral("Measurement units"));
    makeFixedDialog(*this, 6030, 3285);
    setFont(appFont());

    m_elevationGroup = place(new QGroupBox(QStringLiteral("Elevation / Depth unit"), this),
                             QStringLiteral("fraElevUnit"), {240, 360, 5535, 975});
    for (std::size_t i = 0; i < m_unitOptions.size(); ++i) {
        auto* option =
            new QRadioButton(QString::fromUtf8(kUnitChoices[i].optionCaption), m_elevationGroup);
        m_unitOptions[i] = place(option, QStringLiteral("optElevUnit_%1").arg(i), kOptionRects[i]);
        widenToFitText(*option);
        const int index = static_cast<int>(i);
        connect(option, &QRadioButton::clicked, this, [this, index] { chooseUnit(index); });
    }

    m_volumeGroup = place(new QGroupBox(QStringLiteral("Storage / Volume unit"), this),
                          QStringLiteral("fraVolUnit"), {240, 1560, 5535, 975});
    m_volumeUnitLabel =
        place(new QLabel(m_volumeGroup), QStringLiteral("lblVolUnit"), {360, 480, 1695, 255});

    m_summaryEdit = place(new QLineEdit(this), QStringLiteral("Text1"), {240, 2760, 2175, 375});
    m_summaryEdit->setAccessibleName(QStringLiteral("Chosen units"));

    m_cancelButton = place(new QPushButton(QStringLiteral("Cancel"), this),
                           QStringLiteral("CancelButton"), {3360, 2760, 1215, 375});
    m_okButton = place(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OKButton"),
                       {4680, 2760, 1215, 375});
    // Neither button answers Enter or Esc on behalf of the dialog; Enter presses only the
    // button that has the focus.
    for (QPushButton* button : {m_cancelButton, m_okButton}) {
        button->setAutoDefault(true);
    }
    connect(m_okButton, &QPushButton::clicked, this, &UnitsDialog::keepChoice);
    connect(m_cancelButton, &QPushButton::clicked, this, &UnitsDialog::closeDialog);

    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_unitOptions[0]);
    setTabOrder(m_unitOptions[0], m_unitOptions[1]);
    setTabOrder(m_unitOptions[1], m_unitOptions[2]);
    setTabOrder(m_unitOptions[2], m_summaryEdit);
}

void UnitsDialog::onOpened() {
    moveTwips(*this, 2760, 3750);
    m_unitOptions[0]->setChecked(true);
    chooseUnit(0);
    m_okButton->setFocus();
}

void UnitsDialog::chooseUnit(int index) {
    const UnitChoice& choice = kUnitChoices[static_cast<std::size_t>(index)];
    m_volumeUnitLabel->setText(QString::fromUtf8(choice.volumeUnit));
    ProgramState& state = m_app.state();
    state.elevationUnit = choice.elevationUnit;
    state.volumeUnit = m_volumeUnitLabel->text().toStdString();
    m_summaryEdit->setText(
        QString::fromStdString(unitsSummary(state.elevationUnit, state.volumeUnit)));
}

void UnitsDialog::keepChoice() {
    hide();
}

void UnitsDialog::closeDialog() {
    m_app.windows().close(*this);
}

}  // namespace tavmeli
