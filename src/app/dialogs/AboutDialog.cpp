/*
 * Builds a fixed-size dialog from rows of twips positions: a logo, centred texts, an engraved rule
 * and two buttons. The constructor lays everything out; onOpened(), run by the window registry
 * right after construction, fills in the window title and version and places the window. OK and
 * Esc both end in closeDialog(), which hands the window to the registry instead of hiding it
 * directly, so that onClosing() runs and the registry drops its entry.
 */
#include "app/dialogs/AboutDialog.h"

#include <QFrame>

#include "platform/SystemInfoLookup.h"
#include "ui/AppFont.h"
#include "ui/FixedDialog.h"
#include "ui/FixedGeometry.h"
#include "ui/ProgramLogo.h"
#include "ui/TabOrder.h"
#include "ui/WidgetColour.h"

namespace tavmeli {
namespace {

// The dialog's layout in twips, except the logo, which keeps its own size in pixels.
constexpr int kWidth = 6510;
constexpr int kHeight = 3555;
constexpr int kScreenLeft = 2340;
constexpr int kScreenTop = 1935;
constexpr QSize kLogoSize{112, 47};
constexpr int kLogoTop = 120;
// The engraved rule under the description: a grey line over a white one, inset at both ends.
constexpr int kSeparatorTop = 2400;
constexpr int kSeparatorInset = 84;

struct LabelRow {
    const char* objectName;
    TwipsRect rect;
    Qt::Alignment alignment;
    bool wordWrap;
    bool italic;
    bool bold;
    qreal points;  // 0 keeps the dialog's size
};

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
// The width is the dialog's less the left margin twice: 6510 - 240 = 6270 with 120 on each side,
// so the centred text sits on the dialog's middle. The description follows the same rule with 480
// + 5550 + 480.
constexpr LabelRow kTitleLabel{
    "lblTitle", {120, 960, kWidth - 240, 480}, kCentred, false, true, true, 14};
constexpr LabelRow kVersionLabel{
    "lblVersion", {120, 1440, kWidth - 240, 255}, kCentred, false, true, false, 0};
constexpr LabelRow kDescriptionLabel{
    "lblDescription", {480, 1740, kWidth - 960, 540}, kCentred, true, false, false, 0};
constexpr LabelRow kCreditsLabel{
    "lblDisclaimer", {255, 2625, 4455, 825}, Qt::AlignLeft | Qt::AlignTop, true, true, false, 0};

struct ButtonRow {
    const char* objectName;
    const char* caption;
    TwipsRect rect;
};
constexpr ButtonRow kOkButton{"cmdOK", "&OK", {4995, 2625, 1260, 345}};
constexpr ButtonRow kSystemInfoButton{"cmdSysInfo", "&System Info...", {4995, 3075, 1260, 345}};

QLabel* addLabel(QWidget* parent, const LabelRow& row, const QString& text) {
    auto* label = placeAt(new QLabel(text, parent), row.objectName, row.rect);
    label->setAlignment(row.alignment);
    if (row.wordWrap) {
        label->setWordWrap(true);
    }
    // Starting from the font the label inherits from the dialog keeps its family and, where points
    // is 0, its size.
    QFont font = label->font();
    font.setItalic(row.italic);
    font.setBold(row.bold);
    if (row.points > 0) {
        font.setPointSizeF(row.points);
    }
    label->setFont(font);
    return label;
}

QPushButton* addButton(QWidget* parent, const ButtonRow& row) {
    return placeAt(new QPushButton(QString::fromLatin1(row.caption), parent), row.objectName,
                   row.rect);
}

// One line of the rule, across the dialog but for the insets; top and thickness in pixels.
void addSeparatorLine(QWidget* parent, const char* objectName, const QColor& colour, int top,
                      int thickness) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(objectName));
    line->setFrameStyle(QFrame::NoFrame);
    // A frame without a border paints nothing by itself. The line is its background, filled with
    // the Window colour of its palette.
    line->setAutoFillBackground(true);
    setColour(*line, QPalette::Window, colour);
    const int inset = toPixelsX(*parent, kSeparatorInset);
    line->setGeometry(inset, top, parent->width() - 2 * inset, thickness);
}

}  // namespace

AboutDialog::AboutDialog(Application& app) : ManagedWindow<QDialog>(app) {
    setObjectName(QStringLiteral("frmAbout"));
    // The size comes first because the logo and the rule are laid out from width(), and the font
    // before the labels that inherit it.
    makeFixedDialog(*this, kWidth, kHeight);
    setFont(appFont());
    const QString title = app.services().program.title;
    buildLogo(title);
    buildLabels(title);
    buildButtons();
    chainTabOrder({m_okButton, m_logo, m_systemInfoButton});
}

void AboutDialog::buildLogo(const QString& title) {
    // The logo keeps its own size and is centred at the top, drawn sharp at the screen's ratio.
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("picIcon"));
    const qreal ratio = devicePixelRatioF();
    // The pixmap is made in device pixels: at a ratio of 1.5, 112 x 47 becomes 168 x 70.5, rounded
    // to 168 x 71. Setting the ratio on it brings it back to its logical size, so it fits the
    // label without being scaled.
    QPixmap logo = programLogo((QSizeF(kLogoSize) * ratio).toSize());
    logo.setDevicePixelRatio(ratio);
    m_logo->setPixmap(logo);
    m_logo->setFixedSize(kLogoSize);
    m_logo->move((width() - kLogoSize.width()) / 2, toPixelsY(*this, kLogoTop));
    // A label takes no focus by default; this policy gives the logo its place in the tab order.
    m_logo->setFocusPolicy(Qt::StrongFocus);
    m_logo->setAccessibleName(title + QStringLiteral(" logo"));
}

// Title, version and description, the rule, then the credits.
void AboutDialog::buildLabels(const QString& title) {
    m_titleLabel = addLabel(this, kTitleLabel, title);
    m_versionLabel = addLabel(this, kVersionLabel, QStringLiteral("Version"));
    m_descriptionLabel = addLabel(
        this, kDescriptionLabel,
        QStringLiteral("Automated system to generate Elevation - Storage curve and interactively "
                       "show the current reservoir storage capacity!"));
    const int separator = toPixelsY(*this, kSeparatorTop);
    addSeparatorLine(this, "Line1_1", QColor(0x80, 0x80, 0x80), separator, 1);
    // The white line starts directly below the one-pixel grey one.
    addSeparatorLine(this, "Line1_0", QColor(0xFF, 0xFF, 0xFF), separator + 1, 2);
    m_creditsLabel = addLabel(this, kCreditsLabel,
                              QStringLiteral("Programmed by the Tavmeli development team, 2011."));
}

void AboutDialog::buildButtons() {
    m_okButton = addButton(this, kOkButton);
    m_okButton->setDefault(true);
    m_systemInfoButton = addButton(this, kSystemInfoButton);
    connect(m_okButton, &QPushButton::clicked, this, &AboutDialog::closeDialog);
    connect(m_systemInfoButton, &QPushButton::clicked, this, &AboutDialog::showSystemInformation);
}

void AboutDialog::onOpened() {
    const ProgramInfo& program = m_app.services().program;
    setWindowTitle(QStringLiteral("About ") + program.title);
    const ProgramVersion& version = program.version;
    m_versionLabel->setText(QStringLiteral("Version %1.%2.%3")
                                .arg(version.major)
                                .arg(version.minor)
                                .arg(version.revision));
    moveTwips(*this, kScreenLeft, kScreenTop);
    m_okButton->setFocus();
}

// QDialog calls this for Esc. Its own version would hide the dialog but leave it in the registry's
// list; the click takes the same route as OK.
void AboutDialog::reject() {
    m_okButton->click();
}

void AboutDialog::closeDialog() {
    // The registry deletes the widget through deleteLater(), so the button whose click led here
    // still exists when this returns. If no other window is open, the registry also ends the
    // program.
    m_app.windows().close(*this);
}

void AboutDialog::showSystemInformation() {
    // When the tool does not start, the dialog stays open behind the message.
    if (!startSystemInfoTool(m_app.services().systemInfo)) {
        m_app.message(QStringLiteral("System Information Is Unavailable At This Time"));
    }
}

}  // namespace tavmeli
