/*
 * Feeds a table view with the rows of one curve, as text ready to show. The curve is shared with
 * its owner and replaced whole through setCurve, whose reset makes the view ask for every count
 * and cell again. Elevation and volume come out as the curve's own texts, while an area is
 * formatted from its number each time the view asks for it.
 */
#include "app/terrain/TerrainCurveModel.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tavmeli {

TerrainCurveModel::TerrainCurveModel(NumberSeparators format, QObject* parent)
    : QAbstractTableModel(parent), m_format(std::move(format)) {}

void TerrainCurveModel::setCurve(std::shared_ptr<const TerrainCurve> curve) {
    beginResetModel();
    m_curve = std::move(curve);
    endResetModel();
}

int TerrainCurveModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell is asked for its children; a flat table must answer 0 there.
    if (parent.isValid() || !m_curve) {
        return 0;
    }
    // Qt counts rows in int, so a larger size is capped instead of turning negative.
    return static_cast<int>(
        std::min<std::size_t>(m_curve->curve.size(), std::numeric_limits<int>::max()));
}

int TerrainCurveModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant TerrainCurveModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_curve) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    // The same row number indexes the areas below, so they must be as many as the curve's rows.
    const CurveRowView cells = m_curve->curve[row];
    switch (index.column()) {
        case ElevationColumn:
            return QString::fromStdString(std::string(cells.elevation));
        case AreaColumn:
            return QString::fromStdString(terrainAreaText((*m_curve->areas)[row], m_format));
        case VolumeColumn:
            return QString::fromStdString(std::string(cells.volume));
        default:
            return {};
    }
}

QVariant TerrainCurveModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case ElevationColumn:
            return QStringLiteral("Elevation (m)");
        case AreaColumn:
            return QStringLiteral("Area (m²)");
        case VolumeColumn:
            return QStringLiteral("Volume (m³)");
        default:
            return {};
    }
}

}  // namespace tavmeli
