/*
 * Shows the user guide, a Markdown text built into the program, in a resizable window with a Close
 * button, and adds the Help menu entry for it. The text is loaded once, when the window is built.
 * Closing goes through the application's window manager.
 */
#include "app/main/UserGuideWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/DialogKeys.h"
#include "ui/FixedGeometry.h"

// The guide is a resource of this static library, so it is registered by hand.
static void registerUserGuideResource() {
    // The macro must be used outside any namespace, or the function it declares would not be found
    // when linking; hence this helper above the namespace.
    Q_INIT_RESOURCE(resources);
}

namespace tavmeli {
namespace {

// The window's first size in twips; it may be resized.
constexpr int kWidth = 9600;
constexpr int kHeight = 9000;

}  // namespace

UserGuideWindow::UserGuideWindow(Application& app) : ManagedWindow<QWidget>(app) {
    setObjectName(QStringLiteral("userGuideWindow"));
    setWindowTitle(app.services().program.title + QStringLiteral(" User Guide"));
    // Makes it a window of its own, even if it has a parent.
    setWindowFlags(Qt::Window);
    resizeTwips(*this, kWidth, kHeight);

    m_guideView = new QTextBrowser(this);
    m_guideView->setObjectName(QStringLiteral("userGuideText"));
    m_guideView->setAccessibleName(QStringLiteral("User guide"));
    // Web links open in the user's browser instead of replacing the guide in this view.
    m_guideView->setOpenExternalLinks(true);
    m_guideView->setMarkdown(guideText());

    m_closeButton = new QPushButton(QStringLiteral("&Close"), this);
    m_closeButton->setObjectName(QStringLiteral("userGuideClose"));
    connect(m_closeButton, &QPushButton::clicked, this, &UserGuideWindow::closeWindow);

    auto* buttons = new QHBoxLayout;
    // The stretch takes up the free width and pushes the button to the right.
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_guideView);
    layout->addLayout(buttons);
    DialogKeys::install(*this, m_closeButton, m_closeButton);
}

QString UserGuideWindow::guideText() {
    // Has to come before the file is opened, as the ":/" path does not exist until the resource is
    // registered.
    registerUserGuideResource();
    QFile guide(QStringLiteral(":/tavmeli/user-guide.md"));
    if (!guide.open(QIODevice::ReadOnly)) {
        // A missing guide is not an error for the caller: this sentence is shown in its place.
        return QStringLiteral("The user guide is missing from this copy of the program.");
    }
    return QString::fromUtf8(guide.readAll());
}

QAction* UserGuideWindow::addHelpMenu(QMenuBar& bar) {
    QMenu* helpMenu = bar.addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    QAction* userGuide = helpMenu->addAction(QStringLiteral("&User Guide"));
    userGuide->setObjectName(QStringLiteral("mnuHelpUserGuide"));
    userGuide->setShortcut(QKeySequence(Qt::Key_F1));
    // Nothing is connected here; the caller has to connect the returned action to open the window.
    return userGuide;
}

void UserGuideWindow::closeWindow() {
    m_app.windows().close(*this);
}

}  // namespace tavmeli
