#include "app/splash/SplashScreen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "app/SettingsStore.h"
#include "app/main/MainWindow.h"
#include "ui/AppFont.h"
#include "ui/FixedGeometry.h"
#include "ui/ProgramLogo.h"

namespace tavmeli {
namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const TwipsRect& rect) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // The picture and the labels do not react to clicks, so they keep them from the frame.
    label->setAttribute(Qt::WA_NoMousePropagation);
    setGeometryTwips(*label, rect);
    return label;
}

}  // namespace

SplashScreen::SplashScreen(Application& context) : ManagedWindow<QFrame>(context) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    resizeTwips(*this, 7350, 4305);
    setFixedSize(size());

    m_panel = new ClickableFrame(this);
    m_panel->setObjectName(QStringLiteral("Frame1"));
    m_panel->setFrameStyle(QFrame::NoFrame);
    m_panel->setAutoFillBackground(true);
    QPalette framePalette = m_panel->palette();
    const QColor windowText = framePalette.color(QPalette::WindowText);
    const QColor inactiveBorder = framePalette.color(QPalette::Inactive, QPalette::Mid);
    framePalette.setColor(QPalette::Window, windowText);
    framePalette.setColor(QPalette::WindowText, inactiveBorder);
    m_panel->setPalette(framePalette);
    setGeometryTwips(*m_panel, 120, 120, 7080, 4050);
    connect(m_panel, &ClickableFrame::clicked, this, &SplashScreen::showMainWindow);

    m_divider = new QFrame(m_panel);
    m_divider->setObjectName(QStringLiteral("Line1"));
    // A line is part of the frame's surface: a click on it is a click on the frame.
    m_divider->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_divider->setAutoFillBackground(true);
    QPalette linePalette = m_divider->palette();
    linePalette.setColor(QPalette::Window, inactiveBorder);
    m_divider->setPalette(linePalette);
    m_divider->setGeometry(0, toPixelsY(*this, 3360) - 1, toPixelsX(*this, 7080), 3);

    m_logo = makeLabel(m_panel, "imgLogo", {2220, 840, 2655, 1185});
    m_logo->setScaledContents(true);
    m_logo->setPixmap(programLogo(m_logo->size() * 2));

    const QFont labelFont = appFont(8.25, true);
    m_productLabel = makeLabel(m_panel, "lblCompanyProduct", {1200, 2280, 4695, 225});
    m_productLabel->setFont(labelFont);
    m_productLabel->setText(context.services().program.title);
    m_productLabel->adjustSize();
    m_versionLabel = makeLabel(m_panel, "lblVersion", {5520, 2760, 1215, 255});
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

void SplashScreen::showMainWindow() {
    hide();
    m_app.windows().show<MainWindow>();
}

void SplashScreen::keyPressEvent(QKeyEvent* event) {
    if (event->text().isEmpty()) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    m_app.windows().close(*this);
}

void SplashScreen::onClosing() {
    if (m_app.state().calibrationChanged) {
        WriteSettings(m_app);
    }
    WindowRegistry& registry = m_app.windows();
    const std::vector<RegisteredWindow*> loaded = registry.openInOrder();
    for (auto k = loaded.size(); k-- > 1;) {
        if (registry.isOpen(*loaded[k])) {
            registry.close(*loaded[k]);
        }
    }
}

}  // namespace tavmeli
