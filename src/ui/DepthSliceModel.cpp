/*
 * Serves the slices to views by position: the row picks a slice in the shared list, the column one
 * of its texts, and data() converts that to a QString at each call. replaceSlices() exchanges the
 * whole list inside a model reset, so views drop their old indexes and read again.
 */
#include "ui/DepthSliceModel.h"

#include <limits>

namespace tavmeli {
namespace {

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view cellOf(const DepthSliceView& slice, int column) {
    switch (column) {
        case DepthSliceModel::InitialDepthColumn:
            return slice.initialDepth;
        case DepthSliceModel::EndDepthColumn:
            return slice.endDepth;
        case DepthSliceModel::CutVolumeColumn:
            return slice.cutVolume;
        // FillVolumeColumn is handled here.
        default:
            return slice.fillVolume;
    }
}

}  // namespace

DepthSliceModel::DepthSliceModel(QObject* parent)
    : QAbstractTableModel(parent), m_slices(std::make_shared<DepthSliceList>()) {}

void DepthSliceModel::replaceSlices(std::shared_ptr<const DepthSliceList> slices) {
    beginResetModel();
    // A null argument becomes an empty list, which lets rowCount(), data() and slices()
    // dereference the pointer without a check.
    m_slices = slices ? std::move(slices) : std::make_shared<DepthSliceList>();
    endResetModel();
}

void DepthSliceModel::replaceSlices(const std::vector<DepthSlice>& slices) {
    replaceSlices(std::make_shared<DepthSliceList>(DepthSliceList::of(slices)));
}

int DepthSliceModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    if (parent.isValid()) {
        return 0;
    }
    // A view cannot show more rows than an int counts.
    return static_cast<int>(
        std::min<std::size_t>(m_slices->size(), std::numeric_limits<int>::max()));
}

int DepthSliceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant DepthSliceModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    // The row is used directly as the position in the list, so the index must be one made since
    // the last reset.
    return latin1(cellOf((*m_slices)[static_cast<std::size_t>(index.row())], index.column()));
}

QVariant DepthSliceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return {};
    }
    static const char* const kHeaders[kColumns] = {"Initial Depth", "End Depth", "Cut Volume",
                                                   "Fill Volume"};
    // Section -1 or 4 gives an empty QVariant instead of reading outside the array.
    return section >= 0 && section < kColumns ? QString::fromLatin1(kHeaders[section]) : QVariant();
}

Qt::ItemFlags DepthSliceModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace tavmeli
