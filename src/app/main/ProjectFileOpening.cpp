/*
 * Turns a project file into a curve, or into the text saying why that failed. Bytes pass piece by
 * piece from the file store to the reader, whose result comes from finish(). The checks then run
 * in order (bytes read, rows parsed, rows present, end rows numeric), and the first to fail sets
 * `failure` and returns with the curve still empty. The curve is moved in last, so no result
 * carries both.
 */
#include "app/main/ProjectFileOpening.h"

#include <QFileInfo>
#include <algorithm>
#include <string>
#include <string_view>

#include "curve/CurveAxisRange.h"
#include "curve/ProjectFile.h"
#include "numbers/NumberParsing.h"
#include "platform/FileStore.h"

namespace tavmeli {
namespace {

// Where and why reading a project file stopped, for the open-failure message.
QString openFailureText(const ProjectFileReading& reading) {
    const QString cell = QString::fromStdString(reading.cellText);
    QString why;
    switch (reading.problem) {
        case ProjectFileProblem::NoFieldSeparator:
            why = QStringLiteral(
                "the line holds no comma (a row is an elevation and a volume, "
                "each followed by a comma).");
            break;
        case ProjectFileProblem::OtherDecimalSign:
            why = QStringLiteral("\"%1\" uses another decimal sign than the rest of its column.")
                      .arg(cell);
            break;
        case ProjectFileProblem::AmbiguousNumber:
            why = QStringLiteral(
                      "\"%1\" could be read as two different numbers; nothing in the "
                      "file tells whether its decimal sign is \".\" or \",\".")
                      .arg(cell);
            break;
        case ProjectFileProblem::NumberOutOfRange:
            why = QStringLiteral("\"%1\" is too large a number.").arg(cell);
            break;
        case ProjectFileProblem::None:
            break;
    }
    // The line number is filled in first: `why` may quote a cell holding "%1", which a later arg()
    // would replace.
    return QStringLiteral("Line %1: %2").arg(reading.line).arg(why);
}

// Why a file gave no bytes: the system's words, "it is a FIFO, not a regular file" for a kind.
QString unreadableFileText(const std::string& problem) {
    QString why = QString::fromStdString(problem);
    if (why.startsWith(QStringLiteral("is "))) {
        why.prepend(QStringLiteral("it "));
    }
    return why.isEmpty() ? QStringLiteral("The file cannot be read.")
                         : QStringLiteral("The file cannot be read: %1.").arg(why);
}

// The pieces a project file is read in.
constexpr std::size_t kReadPieceBytes = std::size_t{1} << 20;

}  // namespace

ProjectFileOpening readProjectFileAside(const QString& path, const NumberSeparators& userFormat) {
    ProjectFileOpening opening;
    // Clamped before the cast, since a negative size would become a huge std::size_t.
    ProjectFileReader reader(static_cast<std::size_t>(std::max<qint64>(QFileInfo(path).size(), 0)));
    const std::string problem = readRegularFileInPieces(
        path, kReadPieceBytes, [&reader](std::string_view piece) { reader.add(piece); });
    // Tested before finish(), because after a failed read the reader may hold only the file's
    // beginning.
    if (!problem.empty()) {
        opening.failure = unreadableFileText(problem);
        return opening;
    }
    ProjectFileReading reading = reader.finish(userFormat);
    if (!reading.ok()) {
        opening.failure = openFailureText(reading);
        return opening;
    }
    // The front() calls below need at least one row.
    if (reading.curve.empty()) {
        opening.failure = QStringLiteral("Line 1: the file holds no rows.");
        return opening;
    }
    if (!curveChartRangeFromData(reading.curve, userFormat)) {
        const bool firstIsNumber = toDoubleLocale(reading.curve.front().elevation, userFormat) &&
                                   toDoubleLocale(reading.curve.front().volume, userFormat);
        const std::size_t line = firstIsNumber ? reading.curve.size() : 1;
        opening.failure =
            QStringLiteral("Line %1: the %2 row does not hold two numbers.")
                .arg(line)
                .arg(firstIsNumber ? QStringLiteral("last") : QStringLiteral("first"));
        return opening;
    }
    opening.curve = std::move(reading.curve);
    return opening;
}

}  // namespace tavmeli
