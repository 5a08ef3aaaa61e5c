#pragma once

#include <QString>
#include <string>

#include "curve/StorageCurve.h"

namespace tavmeli {

// The identity of the curve a reading's volume came from: the SHA-256 of the curve's project-file
// bytes (projectFileText), in lower-case hex, the same whichever file or format it was read from.
std::string curveIdentityHash(const StorageCurve& curve);

// The reservoir a curve file stands for: its file name without the folder and the last ending
// ("/data/Lake Ohrid.acv" is "Lake Ohrid").
std::string reservoirNameOfCurveFile(const QString& path);

// The curve file's name without its folder, as the readings keep it.
std::string curveNameOfFile(const QString& path);

}  // namespace tavmeli
