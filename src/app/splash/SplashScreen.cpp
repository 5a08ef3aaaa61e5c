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

    Frame1 = new ClickableFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::NoFrame);
    Frame1->setAutoFillBackground(true);
    QPalette framePalette = Frame1->palette();
    const QColor windowText = framePalette.color(QPalette::WindowText);
    const QColor inactiveBorder = framePalette.color(QPalette::Inactive, QPalette::Mid);
    framePalette.setColor(QPalette::Window, windowText);
    framePalette.setColor(QPalette::WindowText, inactiveBorder);
    Frame1->setPalette(framePalette);
    setGeometryTwips(*Frame1, 120, 120, 7080, 4050);
    connect(Frame1, &ClickableFrame::clicked, this, &SplashScreen::Frame1_Click);

    Line1 = new QFrame(Frame1);
    Line1->setObjectName(QStringLiteral("Line1"));
    // A line is part of the frame's surface: a click on it is a click on the frame.
    Line1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Line1->setAutoFillBackground(true);
    QPalette linePalette = Line1->palette();
    linePalette.setColor(QPalette::Window, inactiveBorder);
    Line1->setPalette(linePalette);
    Line1->setGeometry(0, toPixelsY(*this, 3360) - 1, toPixelsX(*this, 7080), 3);

    imgLogo = makeLabel(Frame1, "imgLogo", {2220, 840, 2655, 1185});
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(programLogo(imgLogo->size() * 2));

    const QFont labelFont = appFont(8.25, true);
    lblCompanyProduct = makeLabel(Frame1, "lblCompanyProduct", {1200, 2280, 4695, 225});
    lblCompanyProduct->setFont(labelFont);
    lblCompanyProduct->setText(context.services().program.title);
    lblCompanyProduct->adjustSize();
    lblVersion = makeLabel(Frame1, "lblVersion", {5520, 2760, 1215, 255});
    lblVersion->setFont(labelFont);
}

void SplashScreen::onOpened() {
    lblVersion->setText(QStringLiteral("Version ") +
                        QString::fromStdString(m_app.services().program.version.shortText()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect centred = rect();
        centred.moveCenter(screen->geometry().center());
        move(centred.topLeft());
    }
}

void SplashScreen::Frame1_Click() {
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
    WindowRegistry& forms = m_app.windows();
    const std::vector<RegisteredWindow*> loaded = forms.openInOrder();
    for (auto k = loaded.size(); k-- > 1;) {
        if (forms.isOpen(*loaded[k])) {
            forms.close(*loaded[k]);
        }
    }
}

}  // namespace tavmeli
