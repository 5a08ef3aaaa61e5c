#include <QApplication>
#include <QTimer>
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
    if (const auto message = missingDisplayMessage(currentDisplayEnvironment())) {
        std::fputs(message->c_str(), stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProgramTitle));
    QApplication::setQuitOnLastWindowClosed(false);

    const ProgramInfo program = ProgramInfo::ofRunningProgram();
    QtMessageService messages(program.title);
    QtMousePointer pointer;
    QtLocaleInfo locale;
    QtFileDialogService fileDialogs;
    NoRegistrySystemInfo systemInfo;
    QtSerialPorts serialPorts(program.folder);
    const Services platform{messages, pointer,    locale,     fileDialogs,
                            program,  systemInfo, serialPorts};
    int exitCode = 0;
    {
        Application context(platform, [] {
            // Leave the event loop once the handler that unloaded the last window has returned.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        });
        Main(context);
        if (!context.programEnded()) {
            exitCode = QApplication::exec();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return exitCode;
}
