#include "app/splash/SplashScreen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <chrono>

#include "ui/AppFont.h"
#include "ui/FixedGeometry.h"
#include "ui/ProgramLogo.h"
#include "ui/WidgetColour.h"

namespace tavmeli {
namespace {

// The splash's layout in twips; the panel's contents are in its coordinates.
constexpr int kWidth = 7350;
constexpr int kHeight = 4305;
constexpr TwipsRect kPanel{120, 120, 7080, 4050};
// A line three pixels high across the panel, centred on this height.
constexpr int kDividerTop = 3360;
constexpr TwipsRect kLogo{2220, 840, 2655, 1185};
constexpr TwipsRect kProductLabel{1200, 2280, 4695, 225};
constexpr TwipsRect kVersionLabel{5520, 2760, 1215, 255};
// How long after its first frame the splash leaves the rest of the start to run; the operator
// reads the splash meanwhile, and a click or a key runs it at once.
constexpr std::chrono::milliseconds kRestOfStartDelay{50};

QLabel* addLabel(QWidget* parent, const char* objectName, const TwipsRect& rect) {
    auto* label = placeAt(new QLabel(parent), objectName, rect);
    // The picture and the labels do not react to clicks, so they keep them from the panel.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

}  // namespace

SplashScreen::SplashScreen(Application& app) : ManagedWindow<QFrame>(app) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    resizeTwips(*this, kWidth, kHeight);
    setFixedSize(size());
    buildPanel();
    buildLogo();
    buildLabels(app.services().program.title);
}

void SplashScreen::buildPanel() {
    m_panel = placeAt(new ClickableFrame(this), "Frame1", kPanel);
    m_panel->setFrameStyle(QFrame::NoFrame);
    m_panel->setAutoFillBackground(true);
    // The panel is drawn in the text colour, its text in the colour of an inactive border.
    const QColor windowText = m_panel->palette().color(QPalette::WindowText);
    const QColor inactiveBorder = m_panel->palette().color(QPalette::Inactive, QPalette::Mid);
    setColours(*m_panel, {{QPalette::Window, windowText}, {QPalette::WindowText, inactiveBorder}});
    connect(m_panel, &ClickableFrame::clicked, this, &SplashScreen::enter);

    m_divider = new QFrame(m_panel);
    m_divider->setObjectName(QStringLiteral("Line1"));
    // A line is part of the panel's surface: a click on it is a click on the panel.
    m_divider->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_divider->setAutoFillBackground(true);
    setColour(*m_divider, QPalette::Window, inactiveBorder);
    m_divider->setGeometry(0, toPixelsY(*this, kDividerTop) - 1, toPixelsX(*this, kPanel.width), 3);
}

void SplashScreen::buildLogo() {
    m_logo = addLabel(m_panel, "imgLogo", kLogo);
    m_logo->setScaledContents(true);
    m_logo->setPixmap(programLogo(m_logo->size() * 2));
}

void SplashScreen::buildLabels(const QString& title) {
    const QFont labelFont = appFont(8.25, true);
    m_productLabel = addLabel(m_panel, "lblCompanyProduct", kProductLabel);
    m_productLabel->setFont(labelFont);
    m_productLabel->setText(title);
    m_productLabel->adjustSize();
    m_versionLabel = addLabel(m_panel, "lblVersion", kVersionLabel);
    m_versionLabel->setFont(labelFont);
}

void SplashScreen::onOpened() {
    m_versionLabel->setText(QStringLiteral("Version ") +
                            QString::fromStdString(m_app.services().program.version.shortText()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect centred = rect();
        centred.moveCenter(screen->geometry().center());
        move(centred.topLeft());
    }
}

void SplashScreen::enter() {
    // A click that comes before the first frame's turn of the event loop finds the start done.
    m_app.completeStart();
    hide();
    Q_EMIT entered();
}

void SplashScreen::keyPressEvent(QKeyEvent* event) {
    if (event->text().isEmpty()) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    m_app.completeStart();
    m_app.windows().close(*this);
}

void SplashScreen::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        // A moment after the frame is on the screen, so the first calls of the desktop (its
        // accessibility bus, the window manager) find the program free.
        QTimer::singleShot(kRestOfStartDelay, this, [this] { m_app.completeStart(); });
    }
}

void SplashScreen::onClosing() {
    m_app.completeStart();
    m_app.shutDown();
}

}  // namespace tavmeli
