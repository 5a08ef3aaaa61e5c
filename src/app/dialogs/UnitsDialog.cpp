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

    fraElevUnit = place(new QGroupBox(QStringLiteral("Elevation / Depth unit"), this),
                        QStringLiteral("fraElevUnit"), {240, 360, 5535, 975});
    for (std::size_t i = 0; i < optElevUnit.size(); ++i) {
        auto* option =
            new QRadioButton(QString::fromUtf8(kUnitChoices[i].optionCaption), fraElevUnit);
        optElevUnit[i] = place(option, QStringLiteral("optElevUnit_%1").arg(i), kOptionRects[i]);
        widenToFitText(*option);
        const int index = static_cast<int>(i);
        connect(option, &QRadioButton::clicked, this, [this, index] { optElevUnit_Click(index); });
    }

    fraVolUnit = place(new QGroupBox(QStringLiteral("Storage / Volume unit"), this),
                       QStringLiteral("fraVolUnit"), {240, 1560, 5535, 975});
    lblVolUnit = place(new QLabel(fraVolUnit), QStringLiteral("lblVolUnit"), {360, 480, 1695, 255});

    Text1 = place(new QLineEdit(this), QStringLiteral("Text1"), {240, 2760, 2175, 375});
    Text1->setAccessibleName(QStringLiteral("Chosen units"));

    CancelButton = place(new QPushButton(QStringLiteral("Cancel"), this),
                         QStringLiteral("CancelButton"), {3360, 2760, 1215, 375});
    OKButton = place(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OKButton"),
                     {4680, 2760, 1215, 375});
    // Neither button answers Enter or Esc on behalf of the dialog; Enter presses only the
    // button that has the focus.
    for (QPushButton* button : {CancelButton, OKButton}) {
        button->setAutoDefault(true);
    }
    connect(OKButton, &QPushButton::clicked, this, &UnitsDialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &UnitsDialog::CancelButton_Click);

    setTabOrder(OKButton, CancelButton);
    setTabOrder(CancelButton, optElevUnit[0]);
    setTabOrder(optElevUnit[0], optElevUnit[1]);
    setTabOrder(optElevUnit[1], optElevUnit[2]);
    setTabOrder(optElevUnit[2], Text1);
}

void UnitsDialog::onOpened() {
    moveTwips(*this, 2760, 3750);
    optElevUnit[0]->setChecked(true);
    optElevUnit_Click(0);
    OKButton->setFocus();
}

void UnitsDialog::optElevUnit_Click(int index) {
    const UnitChoice& choice = kUnitChoices[static_cast<std::size_t>(index)];
    lblVolUnit->setText(QString::fromUtf8(choice.volumeUnit));
    ProgramState& state = m_app.state();
    state.elevationUnit = choice.elevationUnit;
    state.volumeUnit = lblVolUnit->text().toStdString();
    Text1->setText(QString::fromStdString(unitsSummary(state.elevationUnit, state.volumeUnit)));
}

void UnitsDialog::OKButton_Click() {
    hide();
}

void UnitsDialog::CancelButton_Click() {
    m_app.windows().close(*this);
}

}  // namespace tavmeli
