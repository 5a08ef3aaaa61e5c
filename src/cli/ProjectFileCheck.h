#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "curve/ProjectFile.h"
#include "curve/StorageCurve.h"

namespace tavmeli::cli {

// Why File › Open refuses a project file, for after "line N" (" holds no ..." or ": ...").
std::string projectFileRefusal(const ProjectFileReading& reading);
// The words for a cell Open refuses, the cell quoted first ("\"1,5\" uses another decimal sign
// than the rest of its column"); for a CSV's cells too, which are read by the same rules.
std::string refusedCellText(ProjectFileProblem problem, std::string_view cell);

// Whether a read project file's first and last rows hold two numbers, as Open needs them; else
// the message, "line N: the first row does not hold two numbers".
std::optional<std::string> endRowsProblem(const StorageCurve& curve);

// The first row (1 for the first) whose cells differ between the two curves, or where one of
// them ends; nothing when they hold the same cells.
std::optional<std::size_t> firstDifferentRow(const StorageCurve& first, const StorageCurve& second);

// The bytes of a project file about to be written, read back as File › Open reads them: nothing
// when Open reads them and writing what it read gives the same bytes; else why not, with the
// row ("row 3 of the file to be written ..."). So no file is written that Open refuses or reads
// as other values.
std::optional<std::string> readBackProblem(std::string_view bytes);
// The same with the bytes already read by readProjectFile or a ProjectFileReader, for a "." user.
std::optional<std::string> readBackProblem(std::string_view bytes,
                                           const ProjectFileReading& reading);

}  // namespace tavmeli::cli
