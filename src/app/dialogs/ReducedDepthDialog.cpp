#include "app/dialogs/ReducedDepthDialog.h"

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

    Picture1 = place(new ReducedDepthDrawing(this), "Picture1", {120, 120, 5295, 3720});

    Frame1 = boldFrame(this, "Frame1", "Reduced Level of TBM", {5640, 120, 3855, 1095});
    Label1 = place(plain(new QLabel(QStringLiteral("Enter RL of the TBM based from LSD:"), Frame1)),
                   "Label1", {240, 360, 3015, 255});
    txtRLTBM = place(plain(new QLineEdit(Frame1)), "txtRLTBM", {720, 650, 1455, 315});
    Label1->setBuddy(txtRLTBM);
    txtRLTBM->setAccessibleName(Label1->text());
    lblUnit[0] = place(plain(new QLabel(Frame1)), "lblUnit_0", {2280, 720, 495, 255});

    Frame2 = boldFrame(this, "Frame2", "Tide Gauge Cable Length", {5640, 1560, 3855, 1335});
    Label2 =
        place(plain(new QLabel(QStringLiteral("Enter the cable length from TBM to 0m tide gauge:"),
                               Frame2)),
              "Label2", {240, 360, 3375, 495});
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtCableLength = place(plain(new QLineEdit(Frame2)), "txtCableLength", {720, 900, 1455, 315});
    Label2->setBuddy(txtCableLength);
    txtCableLength->setAccessibleName(Label2->text());
    lblUnit[1] = place(plain(new QLabel(Frame2)), "lblUnit_1", {2280, 960, 495, 255});

    cmdOK = place(new QPushButton(QStringLiteral("OK"), this), "cmdOK", {6600, 3360, 1335, 375});
    cmdCancel = place(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel",
                      {8160, 3360, 1335, 375});
    connect(cmdOK, &QPushButton::clicked, this, &ReducedDepthDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ReducedDepthDialog::cmdCancel_Click);

    setTabOrder(Picture1, txtRLTBM);
    setTabOrder(txtRLTBM, txtCableLength);
    setTabOrder(txtCableLength, cmdCancel);
    setTabOrder(cmdCancel, cmdOK);
}

void ReducedDepthDialog::onOpened() {
    const QString unit = QString::fromStdString(m_app.state().elevationUnit);
    for (QLabel* label : lblUnit) {
        label->setText(unit);
        widenToFitText(*label);
    }
    Picture1->setFocus();
}

void ReducedDepthDialog::cmdOK_Click() {
    m_keptRLTBM = txtRLTBM->text();
    m_keptCableLength = txtCableLength->text();
    hide();
}

void ReducedDepthDialog::cmdCancel_Click() {
    txtRLTBM->setText(m_keptRLTBM);
    txtCableLength->setText(m_keptCableLength);
    hide();
}

}  // namespace tavmeli
