#include "ui/StorageCurveModel.h"

#include <limits>
#include <utility>

#include "curve/CurvePoints.h"

namespace tavmeli {
namespace {

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

StorageCurveModel::StorageCurveModel(QObject* parent) : QAbstractTableModel(parent) {}

std::shared_ptr<const StorageCurve> StorageCurveModel::snapshot() const {
    return std::make_shared<const StorageCurve>(m_curve);
}

void StorageCurveModel::replaceCurve(StorageCurve curve) {
    curve.shareRows();
    beginResetModel();
    m_curve = std::move(curve);
    endResetModel();
}

void StorageCurveModel::keepNumbers(const NumberSeparators& format) {
    // The numbers are stored in the curve per format, so a second call with the same format reads
    // nothing, and a replaced curve brings only the numbers it holds itself.
    if (!m_curve.empty() && m_curve.numbers(format) == nullptr) {
        m_curve.keepNumbers(format, readCurveNumbers(m_curve, format));
    }
}

int StorageCurveModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a cell has no child rows, and columnCount answers likewise.
    if (parent.isValid()) {
        return 0;
    }
    // A view cannot show more rows than an int counts.
    return static_cast<int>(std::min<std::size_t>(m_curve.size(), std::numeric_limits<int>::max()));
}

int StorageCurveModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant StorageCurveModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    const CurveRowView row = m_curve[static_cast<std::size_t>(index.row())];
    return latin1(index.column() == ElevationColumn ? row.elevation : row.volume);
}

QVariant StorageCurveModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return {};
    }
    const CurveHeadings& headings = m_curve.headings();
    return latin1(section == ElevationColumn ? headings.elevation : headings.volume);
}

Qt::ItemFlags StorageCurveModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace tavmeli
