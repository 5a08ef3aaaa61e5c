/*
 * Builds a read-only table of one day's readings, entirely in the constructor. The readings and
 * the number format are used only while it runs: every cell is copied into the table as finished
 * text, so the dialog doesn't follow later changes to them. After that only the Close button is
 * wired up.
 */
#include "app/history/DayReadingsDialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "numbers/NumberText.h"
#include "query/PercentFull.h"

namespace tavmeli {

DayReadingsDialog::DayReadingsDialog(QWidget* parent, const QDate& day,
                                     const std::vector<HistoryReading>& readings,
                                     const NumberSeparators& format)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dayReadingsDialog"));
    setWindowTitle(QStringLiteral("Readings of %1").arg(day.toString(Qt::ISODate)));
    // The dialog deletes itself when closed, so it has to be created with new, and a pointer kept
    // to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    // The row count is fixed here from the readings; the loop below fills exactly these rows.
    m_table = new QTableWidget(static_cast<int>(readings.size()), 7, this);
    m_table->setObjectName(QStringLiteral("dayReadingsTable"));
    m_table->setAccessibleName(windowTitle());
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Time"), QStringLiteral("Level"), QStringLiteral("Stored volume"),
         QStringLiteral("Percent full"), QStringLiteral("Source"), QStringLiteral("Device status"),
         QStringLiteral("Quality")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    const auto number = [&](const std::optional<double>& value) {
        return value ? QString::fromStdString(formatFixed3(*value, format)) : QString();
    };
    // A string_view need not end in a null character, so its length is passed along.
    const auto word = [](std::string_view text) {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    };
    int row = 0;
    for (const HistoryReading& reading : readings) {
        // The cells stand in the order of the header labels above; a new column has to be added in
        // both places, in the table's column count and in the loop's bound. The time is converted
        // from milliseconds since the epoch to local time.
        const QString cells[] = {
            QDateTime::fromMSecsSinceEpoch(reading.takenAt)
                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            number(reading.level),
            number(reading.volume),
            reading.percentFull
                ? QString::fromStdString(formatPercent(*reading.percentFull, format))
                : QString(),
            word(readingSourceWord(reading.source)),
            QString::fromStdString(reading.deviceStatus),
            word(readingQualityWord(reading.quality)),
        };
        for (int column = 0; column < 7; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Columns 1 to 3 hold the numbers (level, volume, percent) and are right-aligned.
            item->setTextAlignment(column >= 1 && column <= 3 ? Qt::AlignRight | Qt::AlignVCenter
                                                              : Qt::AlignLeft | Qt::AlignVCenter);
            // The table takes ownership of the item.
            m_table->setItem(row, column, item);
        }
        ++row;
    }
    // Runs after the filling, as the widths are measured from the cell texts.
    m_table->resizeColumnsToContents();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(QStringLiteral("Close"));
    // Close has the reject role, so the box emits rejected, and reject() ends the dialog and with
    // it its life.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(720, 420);
}

}  // namespace tavmeli
