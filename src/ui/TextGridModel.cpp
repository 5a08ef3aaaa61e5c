/*
 * Shows a grid it only refers to, so the grid must outlive the model. Cell and header texts are
 * read from the grid at each request, but row and column counts are those of the last publish(),
 * and zero before the first.
 */
#include "ui/TextGridModel.h"

namespace tavmeli {

TextGridModel::TextGridModel(const TextGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid) {}

int TextGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_publishedRows - m_publishedFixedRows;
}

int TextGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_publishedCols;
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    // Model rows start below the fixed ones: with one fixed row, model row 0 reads grid row 1.
    const std::string& text = m_grid.textMatrix(index.row() + m_publishedFixedRows, index.column());
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || m_publishedFixedRows == 0) {
        return {};
    }
    const std::string& text = m_grid.textMatrix(m_publishedFixedRows - 1, section);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// The three counts change together inside one reset, so no view sees a mix of old and new shape.
void TextGridModel::publish() {
    beginResetModel();
    m_publishedRows = m_grid.rows();
    m_publishedCols = m_grid.cols();
    m_publishedFixedRows = m_grid.fixedRows();
    endResetModel();
}

}  // namespace tavmeli
