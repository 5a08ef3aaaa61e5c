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
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("picIcon"));
    const qreal ratio = devicePixelRatioF();
    QPixmap logo = programLogo((QSizeF(logoSize) * ratio).toSize());
    logo.setDevicePixelRatio(ratio);
    m_logo->setPixmap(logo);
    m_logo->setFixedSize(logoSize);
    m_logo->move((width() - logoSize.width()) / 2, toPixelsY(*this, 120));
    m_logo->setFocusPolicy(Qt::StrongFocus);
    m_logo->setAccessibleName(title + QStringLiteral(" logo"));

    centredLabel(this, "lblTitle", title, {120, 960, kAboutWidth - 240, 480}, true, 14);
    m_versionLabel = centredLabel(this, "lblVersion", QStringLiteral("Version"),
                                  {120, 1440, kAboutWidth - 240, 255}, false, 0);
    QLabel* description = centredLabel(
        this, "lblDescription",
        QStringLiteral("Automated system to generate Elevation - Storage curve and interactively "
                       "show the current reservoir storage capacity!"),
        {480, 1740, kAboutWidth - 960, 540}, false, 0);
    description->setWordWrap(true);
    {
        // Plain, not italic.
        QFont font = description->font();
        font.setItalic(false);
        description->setFont(font);
    }

    const int separator = toPixelsY(*this, kSeparatorTop);
    separatorLine(this, "Line1_1", QColor(0x80, 0x80, 0x80), separator, 1);
    separatorLine(this, "Line1_0", QColor(0xFF, 0xFF, 0xFF), separator + 1, 2);

    QLabel* credits =
        place(new QLabel(QStringLiteral("Programmed by the Tavmeli development team, 2011."), this),
              "lblDisclaimer", {255, 2625, 4455, 825});
    credits->setWordWrap(true);
    credits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        QFont font = credits->font();
        font.setItalic(true);
        credits->setFont(font);
    }

    m_okButton =
        place(new QPushButton(QStringLiteral("OK"), this), "cmdOK", {4995, 2625, 1260, 345});
    m_okButton->setDefault(true);
    m_systemInfoButton = place(new QPushButton(QStringLiteral("&System Info..."), this),
                               "cmdSysInfo", {4995, 3075, 1260, 345});
    connect(m_okButton, &QPushButton::clicked, this, &AboutDialog::closeDialog);
    connect(m_systemInfoButton, &QPushButton::clicked, this, &AboutDialog::showSystemInformation);

    setTabOrder(m_okButton, m_logo);
    setTabOrder(m_logo, m_systemInfoButton);
}

void AboutDialog::onOpened() {
    const ProgramInfo& program = m_app.services().program;
    setWindowTitle(QStringLiteral("About ") + program.title);
    const ProgramVersion& version = program.version;
    m_versionLabel->setText(QStringLiteral("Version %1.%2.%3")
                                .arg(version.major)
                                .arg(version.minor)
                                .arg(version.revision));
    moveTwips(*this, 2340, 1935);
    m_okButton->setFocus();
}

void AboutDialog::reject() {
    m_okButton->click();
}

void AboutDialog::closeDialog() {
    m_app.windows().close(*this);
}

void AboutDialog::showSystemInformation() {
    if (!tavmeli::StartSysInfo(m_app.services().systemInfo)) {
        m_app.message(QStringLiteral("System Information Is Unavailable At This Time"));
    }
}

}  // namespace tavmeli
