#include "app/dialogs/AboutDialog.h"

#include "platform/SystemInfoLookup.h"
#include "ui/AppFont.h"
#include "ui/FixedDialog.h"
#include "ui/FixedGeometry.h"
#include "ui/ProgramLogo.h"

namespace tavmeli {
namespace {

constexpr int kAboutWidth = 6510;
constexpr int kAboutHeight = 3555;
constexpr int kSeparatorTop = 2400;

template <class W>
W* place(W* widget, const char* name, const TwipsRect& rect) {
    widget->setObjectName(QString::fromLatin1(name));
    setGeometryTwips(*widget, rect);
    return widget;
}

QLabel* centredLabel(QWidget* parent, const char* name, const QString& text, const TwipsRect& rect,
                     bool bold, qreal points) {
    auto* label = place(new QLabel(text, parent), name, rect);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = label->font();
    font.setItalic(true);
    font.setBold(bold);
    if (points > 0) {
        font.setPointSizeF(points);
    }
    label->setFont(font);
    return label;
}

QFrame* separatorLine(QWidget* parent, const char* name, const QColor& colour, int top,
                      int thickness) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameStyle(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    const int inset = toPixelsX(*parent, 84);
    line->setGeometry(inset, top, parent->width() - 2 * inset, thickness);
    return line;
}

}  // namespace

AboutDialog::AboutDialog(Application& context) : ManagedWindow<QDialog>(context) {
    setObjectName(QStringLiteral("frmAbout"));
    makeFixedDialog(*this, kAboutWidth, kAboutHeight);
    setFont(appFont());
    const QString title = context.services().program.title;

    // The logo keeps its own size and is centred at the top.
    const QSize logoSize(112, 47);
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    const qreal ratio = devicePixelRatioF();
    QPixmap logo = programLogo((QSizeF(logoSize) * ratio).toSize());
    logo.setDevicePixelRatio(ratio);
    picIcon->setPixmap(logo);
    picIcon->setFixedSize(logoSize);
    picIcon->move((width() - logoSize.width()) / 2, toPixelsY(*this, 120));
    picIcon->setFocusPolicy(Qt::StrongFocus);
    picIcon->setAccessibleName(title + QStringLiteral(" logo"));

    lblTitle = centredLabel(this, "lblTitle", title, {120, 960, kAboutWidth - 240, 480}, true, 14);
    lblVersion = centredLabel(this, "lblVersion", QStringLiteral("Version"),
                              {120, 1440, kAboutWidth - 240, 255}, false, 0);
    lblDescription = centredLabel(
        this, "lblDescription",
        QStringLiteral("Automated system to generate Elevation - Storage curve and interactively "
                       "show the current reservoir storage capacity!"),
        {480, 1740, kAboutWidth - 960, 540}, false, 0);
    lblDescription->setWordWrap(true);
    {
        // Plain, not italic.
        QFont font = lblDescription->font();
        font.setItalic(false);
        lblDescription->setFont(font);
    }

    const int separator = toPixelsY(*this, kSeparatorTop);
    Line1[1] = separatorLine(this, "Line1_1", QColor(0x80, 0x80, 0x80), separator, 1);
    Line1[0] = separatorLine(this, "Line1_0", QColor(0xFF, 0xFF, 0xFF), separator + 1, 2);

    lblDisclaimer =
        place(new QLabel(QStringLiteral("Programmed by the Tavmeli development team, 2011."), this),
              "lblDisclaimer", {255, 2625, 4455, 825});
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        QFont font = lblDisclaimer->font();
        font.setItalic(true);
        lblDisclaimer->setFont(font);
    }

    cmdOK = place(new QPushButton(QStringLiteral("OK"), this), "cmdOK", {4995, 2625, 1260, 345});
    cmdOK->setDefault(true);
    cmdSysInfo = place(new QPushButton(QStringLiteral("&System Info..."), this), "cmdSysInfo",
                       {4995, 3075, 1260, 345});
    connect(cmdOK, &QPushButton::clicked, this, &AboutDialog::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutDialog::cmdSysInfo_Click);

    setTabOrder(cmdOK, picIcon);
    setTabOrder(picIcon, cmdSysInfo);
}

void AboutDialog::onOpened() {
    const ProgramInfo& program = m_app.services().program;
    setWindowTitle(QStringLiteral("About ") + program.title);
    const ProgramVersion& version = program.version;
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(version.major)
                            .arg(version.minor)
                            .arg(version.revision));
    moveTwips(*this, 2340, 1935);
    cmdOK->setFocus();
}

void AboutDialog::reject() {
    cmdOK->click();
}

void AboutDialog::cmdOK_Click() {
    m_app.windows().close(*this);
}

void AboutDialog::cmdSysInfo_Click() {
    StartSysInfo();
}

void AboutDialog::StartSysInfo() {
    if (!tavmeli::StartSysInfo(m_app.services().systemInfo)) {
        m_app.message(QStringLiteral("System Information Is Unavailable At This Time"));
    }
}

}  // namespace tavmeli
