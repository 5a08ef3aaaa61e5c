// tavmeli-cli convert IN OUT: a project file to CSV, or CSV to a project file, by the endings.
#include <QFile>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "curve/CurveCsv.h"
#include "curve/CurveCsvReader.h"
#include "curve/ProjectFile.h"
#include "platform/FileStore.h"

namespace tavmeli::cli {
namespace {

// Gives the words that projectFileOfCsv puts after the file name and line number. The switch has
// no default, so a compiler that warns about unhandled enumerators points here when an outcome is
// added.
const char* csvFailure(CurveCsvOutcome outcome) {
    switch (outcome) {
        case CurveCsvOutcome::NoHeader:
            return "the first line must be the header elevation,volume";
        case CurveCsvOutcome::WrongFieldCount:
            return "a row must hold two fields, the elevation and the volume";
        case CurveCsvOutcome::UnclosedQuote:
            return "a quoted field is not closed";
        case CurveCsvOutcome::NoRows:
            return "no row follows the header";
        case CurveCsvOutcome::Read:
            break;
    }
    return "";
}

// runConvert prints nothing of its own for a missing result; it just turns it into the exit
// status. The same holds for projectFileOfCsv.
std::optional<std::string> csvOfProjectFile(const std::string& path) {
    const std::optional<StorageCurve> curve = loadProjectCurve(path, CurveUse::AsStored);
    if (!curve) {
        return std::nullopt;
    }
    return curveCsvText(*curve);
}

std::optional<std::string> projectFileOfCsv(const std::string& path) {
    const std::optional<std::string> text = readTextFile(path);
    if (!text) {
        return std::nullopt;
    }
    StorageCurve curve;
    const CurveCsvReading reading = readCurveCsv(*text, curve);
    if (reading.outcome != CurveCsvOutcome::Read) {
        printMessage(path + ": line " + std::to_string(reading.line) + ": " +
                     csvFailure(reading.outcome));
        return std::nullopt;
    }
    // Written in the "." form: the cells are numbers with "." already, or text.
    return projectFileText(withDecimalPoint(curve));
}

}  // namespace

// The whole output is built in memory before OUT is touched, so input that cannot be read or
// parsed leaves an existing OUT alone.
int runConvert(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        return usageError("convert: give the file to read and the file to write");
    }
    const std::string& in = arguments[0];
    const std::string& out = arguments[1];
    const std::string from = fileEnding(in);
    const std::string to = fileEnding(out);
    std::optional<std::string> bytes;
    if (from == ".acv" && to == ".csv") {
        bytes = csvOfProjectFile(in);
    } else if (from == ".csv" && to == ".acv") {
        bytes = projectFileOfCsv(in);
    } else {
        // Equal endings land here too: .csv to .csv is refused rather than copied.
        return usageError("convert: from .acv to .csv or from .csv to .acv");
    }
    if (!bytes) {
        return kExitUsage;
    }
    // The path arrives as raw bytes, and decodeName turns them into the QString form Qt takes for
    // file names. A failure here gives kExitUnanswered, not kExitUsage, because the input was read
    // and converted.
    if (!replaceFileContent(QFile::decodeName(QByteArray::fromStdString(out)), *bytes)) {
        printMessage(out + ": cannot be written; it is left as it was");
        return kExitUnanswered;
    }
    return kExitAnswered;
}

}  // namespace tavmeli::cli
