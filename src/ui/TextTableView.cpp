/*
 * Sets up a read-only table view and converts its widths between pixels and twips, with the widget
 * itself as the reference for each conversion.
 */
#include "ui/TextTableView.h"

#include <QHeaderView>

#include "ui/FixedGeometry.h"

namespace tavmeli {

TextTableView::TextTableView(QWidget* parent) : QTableView(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
}

int TextTableView::widthTwips() const {
    return toTwipsX(*this, width());
}

void TextTableView::setColumnWidthsTwips(const std::vector<int>& widths) {
    // Entries go to columns by position, starting at 0; columns past the end of the list keep
    // their width.
    for (std::size_t c = 0; c < widths.size(); ++c) {
        setColumnWidth(static_cast<int>(c), toPixelsX(*this, widths[c]));
    }
}

}  // namespace tavmeli
