/*
 * Turns the program's arguments into a CommandLineRequest without printing or exiting itself. Each
 * outcome that ends the program carries its text and exit code in the request, built by
 * usageError() or endWith(). Checks run in a fixed order and the first that applies decides: parse
 * errors, help, version, the number of files, then the history location.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "platform/history/HistoryLocation.h"
#include "program/ProgramVersion.h"

namespace tavmeli {
namespace {

constexpr const char* kExecutableName = "tavmeli";

// The name the program was called by: "/opt/bin/tavmeli" gives "tavmeli". With no arguments, or a
// path without a file name, the fixed name stands in.
QString programName(const QStringList& arguments) {
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QString::fromLatin1(kExecutableName) : name;
}

CommandLineRequest usageError(const QStringList& arguments, const QString& problem) {
    const QString name = programName(arguments);
    CommandLineRequest request;
    request.startWindows = false;
    request.exitCode = kCommandLineUsageError;
    // Both values go into one arg() call, so a "%1" inside the problem text, which can quote what
    // the user typed, is not replaced in turn.
    request.standardError =
        QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, problem);
    return request;
}

// The exit code keeps its default of 0, as help and version are successes.
CommandLineRequest endWith(const QString& text) {
    CommandLineRequest request;
    request.startWindows = false;
    request.standardOutput = text;
    return request;
}

}  // namespace

CommandLineRequest readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds a reservoir's elevation-storage curve from a volume report, keeps it in a project "
        "file and tells the volume stored at a water level."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption history(
        QStringLiteral("history"),
        QStringLiteral("Keep the readings in this history store: a postgresql://user@host:port/"
                       "dbname URL or an SQLite file (history.sqlite in the settings folder by "
                       "default)."),
        QStringLiteral("URL"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(history);
    parser.addPositionalArgument(
        QStringLiteral("FILE.acv"),
        QStringLiteral("A project file to open once the splash window is clicked away."),
        QStringLiteral("[FILE.acv]"));

    // parse() only reports a failure, where process() would print the message and exit by itself.
    if (!parser.parse(arguments)) {
        return usageError(arguments, parser.errorText());
    }
    // Help comes before version and before the file count, so "--help a.acv b.acv" shows the help
    // rather than an error.
    if (parser.isSet(help)) {
        // Without an application object the parser cannot know the program's name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), programName(arguments));
        return endWith(text);
    }
    if (parser.isSet(version)) {
        return endWith(QStringLiteral("%1 %2\n").arg(
            QLatin1String(kExecutableName), QString::fromStdString(ProgramVersion{}.shortText())));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return usageError(arguments, QStringLiteral("only one project file can be opened."));
    }
    CommandLineRequest request;
    if (parser.isSet(history)) {
        // Read here only to refuse a bad location early; the request keeps the text as typed.
        const HistoryLocationReading location = historyLocationFromText(parser.value(history));
        if (!location.location) {
            return usageError(arguments, QStringLiteral("--history: %1").arg(location.problem));
        }
        request.historyLocation = parser.value(history);
    }
    // An empty argument counts as no file. A relative path is resolved against the current folder
    // now, so a later change of folder cannot redirect it: "a.acv" given in /data becomes
    // "/data/a.acv".
    if (!files.isEmpty() && !files.first().isEmpty()) {
        request.fileToOpen = QFileInfo(files.first()).absoluteFilePath();
    }
    return request;
}

}  // namespace tavmeli
