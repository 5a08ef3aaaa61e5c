#pragma once

#include <QVariant>
#include <cmath>
#include <optional>

#include "platform/history/SqlDialect.h"

namespace tavmeli {

// Levels, volumes and percentages as the store keeps them. SQLite stores a number in as few bytes
// as it needs when it is an integer, so there a value that is an exact number of thousandths (as
// rounded volumes and most levels are) is kept as that integer; any other value as the double it
// is. Reading back gives the very same double. PostgreSQL keeps DOUBLE PRECISION as it is.
inline constexpr double kStoredNumberScale = 1000.0;

inline QVariant storedNumber(double value, SqlDialect dialect) {
    if (dialect == SqlDialect::SQLite && std::isfinite(value) && std::fabs(value) < 9.0e12) {
        const auto scaled = static_cast<qlonglong>(std::llround(value * kStoredNumberScale));
        if (static_cast<double>(scaled) / kStoredNumberScale == value) {
            return QVariant(scaled);
        }
    }
    return QVariant(value);
}

inline QVariant storedNumber(const std::optional<double>& value, SqlDialect dialect) {
    return value ? storedNumber(*value, dialect) : QVariant(QMetaType::fromType<double>());
}

inline std::optional<double> numberFromStore(const QVariant& value) {
    if (value.isNull()) {
        return std::nullopt;
    }
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        return static_cast<double>(value.toLongLong()) / kStoredNumberScale;
    }
    return value.toDouble();
}

}  // namespace tavmeli
