#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "app/Application.h"
#include "app/SettingsStore.h"
#include "platform/NoRegistrySystemInfo.h"
#include "platform/QtSerialPort.h"
#include "ui/QtMessageService.h"
#include "ui/QtMousePointer.h"
#include "window/StartupEnvironment.h"

int main(int argc, char* argv[]) {
    using namespace tavmeli;
    // A file-size limit makes a write fail, which the program reports, instead of ending it.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const auto message = missingDisplayMessage(currentDisplayEnvironment())) {
        std::fputs(message->c_str(), stderr);
        return 1;
    }
    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProgramTitle));
    QApplication::setQuitOnLastWindowClosed(false);

    const ProgramInfo program = ProgramInfo::ofRunningProgram();
    QtMessageService messages(program.title);
    QtMousePointer pointer;
    QtLocaleInfo locale;
    QtFileDialogService fileDialogs;
    NoRegistrySystemInfo systemInfo;
    QtSerialPorts serialPorts(program.folder);
    const Services services{messages, pointer,    locale,     fileDialogs,
                            program,  systemInfo, serialPorts};
    int exitCode = 0;
    {
        Application app(services, [] {
            // Leave the event loop once the handler that closed the last window has returned.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        });
        app.start();
        if (!app.programEnded()) {
            exitCode = QApplication::exec();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return exitCode;
}
