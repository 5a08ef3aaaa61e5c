/*
 * Derives the texts that identify a storage curve in the history: a hash over its project-file
 * bytes and two names cut from its file's path.
 */
#include "platform/history/CurveIdentity.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include "curve/ProjectFile.h"

namespace tavmeli {

std::string curveIdentityHash(const StorageCurve& curve) {
    const std::string bytes = projectFileText(curve);
    return QCryptographicHash::hash(
               QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
               QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::string reservoirNameOfCurveFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // A dot at index 0 does not start an ending, so ".acv" stays whole, while "lake.v2.acv"
    // becomes "lake.v2".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot > 0 ? name.left(dot) : name).toStdString();
}

std::string curveNameOfFile(const QString& path) {
    return QFileInfo(path).fileName().toStdString();
}

}  // namespace tavmeli
