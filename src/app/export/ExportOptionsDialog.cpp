/*
 * Offers the chart image in a few sizes worked out from its size on screen and hands back the one
 * chosen. The constructor stores each size as the data of its combo box entry, beside the text the
 * user reads, and imageSize() takes it from the current entry, so the text is never parsed back.
 */
#include "app/export/ExportOptionsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavmeli {
namespace {

constexpr int kLargestMultiple = 4;

// Expects the size already multiplied: 2 with 1600 × 1000 gives "2 × the size on screen (1600 ×
// 1000 pixels)".
QString sizeText(int multiple, QSize size) {
    const QString times = multiple == 1
                              ? QStringLiteral("As on screen")
                              : QStringLiteral("%1 \u00d7 the size on screen").arg(multiple);
    return QStringLiteral("%1 (%2 \u00d7 %3 pixels)")
        .arg(times)
        .arg(size.width())
        .arg(size.height());
}

}  // namespace

ExportOptionsDialog::ExportOptionsDialog(QWidget* parent, QSize shownSize, QSize defaultSize)
    : QDialog(parent), m_size(new QComboBox(this)) {
    setObjectName(QStringLiteral("exportOptionsDialog"));
    setWindowTitle(QStringLiteral("Chart as image"));
    setModal(true);

    m_size->setObjectName(QStringLiteral("imageSize"));
    m_size->setAccessibleName(QStringLiteral("Image size:"));
    for (int multiple = 1; multiple <= kLargestMultiple; ++multiple) {
        const QSize size = shownSize * multiple;
        m_size->addItem(sizeText(multiple, size), size);
        // Entries are added in order from multiple 1, so the index is one less: shown at 800 ×
        // 500, a default of 1600 × 1000 matches at multiple 2 and selects index 1. A default that
        // equals no multiple leaves the first entry selected.
        if (size == defaultSize) {
            m_size->setCurrentIndex(multiple - 1);
        }
    }
    auto* sizeLabel = new QLabel(QStringLiteral("Image &size:"), this);
    // The buddy makes the label's mnemonic, Alt+S, move the focus to the combo box.
    sizeLabel->setBuddy(m_size);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("exportOptionsButtons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("exportOptionsOk"));
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("exportOptionsCancel"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancel"));
    // The button box only emits signals; without these connections neither button would close the
    // dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(sizeLabel, m_size);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    m_size->setFocus();
}

QSize ExportOptionsDialog::imageSize() const {
    return m_size->currentData().toSize();
}

}  // namespace tavmeli
