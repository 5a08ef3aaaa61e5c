#pragma once

// A rising curve of a million rows written the way Save Data writes it, for the benchmarks that
// open a large project file.
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tavmeli::bench {

inline constexpr int kGeneratedCurveRows = 1'000'000;

inline QString writeGeneratedCurveFile(const QTemporaryDir& folder) {
    QString path = folder.filePath(QStringLiteral("million.acv"));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(kGeneratedCurveRows) * 28);
    char line[64];
    for (int i = 0; i < kGeneratedCurveRows; ++i) {
        const int length =
            std::snprintf(line, sizeof line, "%.3f,%.3f,\r\n", 100.0 + i * 0.001, i * 12.345);
        bytes.append(line, static_cast<std::size_t>(length));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        std::fputs("cannot write the generated project file\n", stderr);
        std::exit(1);
    }
    return path;
}

}  // namespace tavmeli::bench
