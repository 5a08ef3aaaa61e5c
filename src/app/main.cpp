#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/Composition.h"
#include "platform/NoRegistrySystemInfo.h"
#include "platform/QtSerialPort.h"
#include "platform/SettingsLocation.h"
#include "ui/QtMessageService.h"
#include "ui/QtMousePointer.h"
#include "window/StartupEnvironment.h"

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k) {
        arguments << QString::fromLocal8Bit(argv[k]);
    }
    return arguments;
}

// For the start-up benchmark (bench/startup): with TAVMELI_EXIT_AFTER_FIRST_FRAME=1 the program
// ends at once after the splash's first frame is painted, so its start can be timed from outside.
class ExitAfterFirstFrame final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            watched->objectName() == QLatin1StringView("frmSplash")) {
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    using namespace tavmeli;
    // The options are read before anything needs a display.
    const CommandLineRequest request = readCommandLine(argumentsOf(argc, argv));
    if (!request.startWindows) {
        std::fputs(request.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(request.standardError.toLocal8Bit().constData(), stderr);
        return request.exitCode;
    }
    // A file-size limit makes a write fail, which the program reports, instead of ending it.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const auto message = missingDisplayMessage(currentDisplayEnvironment())) {
        std::fputs(message->c_str(), stderr);
        return 1;
    }
    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProgramTitle));
    // The installed desktop entry, so the desktop shows the windows under it (and under its icon,
    // which is looked up after the first frame).
    QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QApplication::setQuitOnLastWindowClosed(false);
    if (qEnvironmentVariableIntValue("TAVMELI_EXIT_AFTER_FIRST_FRAME") == 1) {
        qtApplication.installEventFilter(new ExitAfterFirstFrame(&qtApplication));
    }

    const ProgramInfo program = ProgramInfo::ofRunningProgram();
    QtMessageService messages(program.title);
    QtMousePointer pointer;
    QtLocaleInfo locale;
    QtFileDialogService fileDialogs;
    NoRegistrySystemInfo systemInfo;
    // serialports.ini lies beside settings.ini.
    QtSerialPorts serialPorts(SettingsLocation::ofProgram(program.folder).folder());
    const Services services{messages, pointer,    locale,     fileDialogs,
                            program,  systemInfo, serialPorts};
    int exitCode = 0;
    {
        Composition program(services, [] {
            // Leave the event loop once the handler that closed the last window has returned.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        });
        Application& app = program.application();
        app.setFileToOpen(request.fileToOpen);
        program.useHistoryLocation(request.historyLocation);
        // The splash is on screen before settings.ini and the column editor are read, and before
        // the icon theme is: looking the icon up reads the theme's index, which takes longer than
        // building the splash. Qt gives the icon to the windows already open.
        app.startSplashFirst([] {
            QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kApplicationId)));
        });
        if (!app.programEnded()) {
            exitCode = QApplication::exec();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return exitCode;
}
