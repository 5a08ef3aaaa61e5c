#include "ui/FlexGrid.h"

#include <QHeaderView>
#include <QTimer>

#include "units/Twips.h"

namespace tavmeli {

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

void TextGridModel::publish() {
    beginResetModel();
    m_publishedRows = m_grid.rows();
    m_publishedCols = m_grid.cols();
    m_publishedFixedRows = m_grid.fixedRows();
    endResetModel();
}

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), m_model(m_table) {
    setModel(&m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    m_table.setChangeListener([this] { scheduleRefresh(); });
}

FlexGrid::~FlexGrid() {
    m_table.setChangeListener({});
}

int FlexGrid::widthTwips() const {
    return pixelsToTwips(width(), logicalDpiX());
}

void FlexGrid::scheduleRefresh() {
    if (m_refreshPending) {
        return;
    }
    m_refreshPending = true;
    QTimer::singleShot(0, this, &FlexGrid::refreshNow);
}

void FlexGrid::refreshNow() {
    m_refreshPending = false;
    m_model.publish();
    for (int c = 0; c < m_table.cols(); ++c) {
        setColumnWidth(c, twipsToPixels(m_table.colWidth(c), logicalDpiX()));
    }
    horizontalHeader()->setVisible(m_table.fixedRows() > 0);
}

}  // namespace tavmeli
