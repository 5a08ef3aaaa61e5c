#include "app/dialogs/ReducedDepthDialog.h"

#include <QGroupBox>

#include "ui/AppFont.h"
#include "ui/FixedDialog.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

template <class W>
W* place(W* widget, const char* name, const TwipsRect& rect) {
    widget->setObjectName(QString::fromLatin1(name));
    setGeometryTwips(*widget, rect);
    return widget;
}

// A frame whose caption is bold while its contents keep the window's font.
QGroupBox* boldFrame(QWidget* parent, const char* name, const char* caption,
                     const TwipsRect& rect) {
    auto* frame = place(new QGroupBox(QString::fromLatin1(caption), parent), name, rect);
    QFont font = frame->font();
    font.setBold(true);
    frame->setFont(font);
    return frame;
}

template <class W>
W* plain(W* widget) {
    QFont font = widget->font();
    font.setBold(false);
    widget->setFont(font);
    return widget;
}

}  // namespace

ReducedDepthDialog::ReducedDepthDialog(Application& context) : ManagedWindow<QWidget>(context) {
    setObjectName(QStringLiteral("frmRDProp"));
    setWindowTitle(QStringLiteral("Reduced depth properties"));
    setWindowFlags(Qt::Window);
    resizeTwips(*this, 9630, 3945);
    setFont(appFont());

    m_drawing = place(new ReducedDepthDrawing(this), "Picture1", {120, 120, 5295, 3720});

    auto* tbmGroup = boldFrame(this, "Frame1", "Reduced Level of TBM", {5640, 120, 3855, 1095});
    auto* tbmLevelLabel =
        place(plain(new QLabel(QStringLiteral("Enter RL of the TBM based from LSD:"), tbmGroup)),
              "Label1", {240, 360, 3015, 255});
    m_tbmLevelEdit = place(plain(new QLineEdit(tbmGroup)), "txtRLTBM", {720, 650, 1455, 315});
    tbmLevelLabel->setBuddy(m_tbmLevelEdit);
    m_tbmLevelEdit->setAccessibleName(tbmLevelLabel->text());
    m_tbmLevelUnitLabel = place(plain(new QLabel(tbmGroup)), "lblUnit_0", {2280, 720, 495, 255});

    auto* cableGroup =
        boldFrame(this, "Frame2", "Tide Gauge Cable Length", {5640, 1560, 3855, 1335});
    auto* cableLengthLabel =
        place(plain(new QLabel(QStringLiteral("Enter the cable length from TBM to 0m tide gauge:"),
                               cableGroup)),
              "Label2", {240, 360, 3375, 495});
    cableLengthLabel->setWordWrap(true);
    cableLengthLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_cableLengthEdit =
        place(plain(new QLineEdit(cableGroup)), "txtCableLength", {720, 900, 1455, 315});
    cableLengthLabel->setBuddy(m_cableLengthEdit);
    m_cableLengthEdit->setAccessibleName(cableLengthLabel->text());
    m_cableLengthUnitLabel =
        place(plain(new QLabel(cableGroup)), "lblUnit_1", {2280, 960, 495, 255});

    m_okButton =
        place(new QPushButton(QStringLiteral("OK"), this), "cmdOK", {6600, 3360, 1335, 375});
    m_cancelButton = place(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel",
                           {8160, 3360, 1335, 375});
    connect(m_okButton, &QPushButton::clicked, this, &ReducedDepthDialog::keepEntries);
    connect(m_cancelButton, &QPushButton::clicked, this, &ReducedDepthDialog::revertEntries);

    setTabOrder(m_drawing, m_tbmLevelEdit);
    setTabOrder(m_tbmLevelEdit, m_cableLengthEdit);
    setTabOrder(m_cableLengthEdit, m_cancelButton);
    setTabOrder(m_cancelButton, m_okButton);
}

void ReducedDepthDialog::onOpened() {
    const QString unit = QString::fromStdString(m_app.state().elevationUnit);
    for (QLabel* label : {m_tbmLevelUnitLabel, m_cableLengthUnitLabel}) {
        label->setText(unit);
        widenToFitText(*label);
    }
    m_drawing->setFocus();
}

void ReducedDepthDialog::keepEntries() {
    m_keptTbmLevel = m_tbmLevelEdit->text();
    m_keptCableLength = m_cableLengthEdit->text();
    hide();
}

void ReducedDepthDialog::revertEntries() {
    m_tbmLevelEdit->setText(m_keptTbmLevel);
    m_cableLengthEdit->setText(m_keptCableLength);
    hide();
}

}  // namespace tavmeli
