/*
 * Table changes arrive through a listener that starts one zero-delay timer. When it fires, the
 * model is published, and the column widths and the header's visibility are read from the table
 * again.
 */
#include "ui/FlexGrid.h"

#include <QHeaderView>
#include <QTimer>

#include "units/Twips.h"

namespace tavmeli {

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
    // The listener captures this, so it is taken away before the members are destroyed.
    m_table.setChangeListener({});
}

TextGrid& FlexGrid::table() {
    return m_table;
}

const TextGrid& FlexGrid::table() const {
    return m_table;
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
    // Cleared before publishing, so that a change made from here on schedules a refresh of its
    // own.
    m_refreshPending = false;
    m_model.publish();
    for (int c = 0; c < m_table.cols(); ++c) {
        setColumnWidth(c, twipsToPixels(m_table.colWidth(c), logicalDpiX()));
    }
    horizontalHeader()->setVisible(m_table.fixedRows() > 0);
}

}  // namespace tavmeli
