/*
 * Asks for a volume and shows the level the application's level query gives for it. The
 * constructor lays out the fixed-size dialog and connects its buttons; after that the text of the
 * volume box goes to the query as typed, and the answer lands in the read-only result box. The
 * dialog does no number parsing or curve lookup itself. Closing goes through the application's
 * window manager.
 */
#include "app/main/LevelForVolumeDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Application.h"
#include "ui/AppFont.h"
#include "ui/FixedDialog.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

// The dialog's layout in twips.
constexpr int kWidth = 5355;
constexpr int kHeight = 1095;
// Left, top, width and height; both rows share the same columns. The buttons end at 3840 + 1335 =
// 5175, which leaves 180 twips to the right edge at 5355.
constexpr TwipsRect kVolumeLabel{120, 180, 1095, 255};
constexpr TwipsRect kVolumeEdit{1260, 120, 2415, 345};
constexpr TwipsRect kGetLevelButton{3840, 120, 1335, 345};
constexpr TwipsRect kLevelLabel{120, 660, 1095, 255};
constexpr TwipsRect kLevelResult{1260, 600, 2415, 345};
constexpr TwipsRect kCloseButton{3840, 600, 1335, 345};

}  // namespace

LevelForVolumeDialog::LevelForVolumeDialog(Application& app) : ManagedWindow<QDialog>(app) {
    setObjectName(QStringLiteral("levelForVolumeDialog"));
    setWindowTitle(QStringLiteral("Level for a volume"));
    makeFixedDialog(*this, kWidth, kHeight);
    setFont(appFont());
    m_volumeLabel =
        placeAt(new QLabel(QStringLiteral("&Volume:"), this), "volumeLabel", kVolumeLabel);
    m_volumeEdit = placeAt(new QLineEdit(this), "volumeEdit", kVolumeEdit);
    m_volumeEdit->setAccessibleName(QStringLiteral("Volume:"));
    m_volumeLabel->setBuddy(m_volumeEdit);
    m_getLevelButton = placeAt(new QPushButton(QStringLiteral("&Get Level"), this),
                               "getLevelButton", kGetLevelButton);
    // Enter in the volume box presses this button.
    m_getLevelButton->setDefault(true);
    m_levelLabel = placeAt(new QLabel(QStringLiteral("Level:"), this), "levelLabel", kLevelLabel);
    m_levelResult = placeAt(new QLineEdit(this), "levelResult", kLevelResult);
    m_levelResult->setReadOnly(true);
    m_levelResult->setAccessibleName(QStringLiteral("Level:"));
    m_levelLabel->setBuddy(m_levelResult);
    m_closeButton =
        placeAt(new QPushButton(QStringLiteral("&Close"), this), "closeButton", kCloseButton);
    // Without this, Close would become the default button whenever it had the focus, and Enter
    // would close the dialog instead of asking for the level.
    m_closeButton->setAutoDefault(false);
    connect(m_getLevelButton, &QPushButton::clicked, this, &LevelForVolumeDialog::queryLevel);
    connect(m_closeButton, &QPushButton::clicked, this, &LevelForVolumeDialog::reject);
}

QString LevelForVolumeDialog::levelText() const {
    return m_levelResult->text();
}

// Selects whatever the box holds, so the first key typed replaces it.
void LevelForVolumeDialog::onOpened() {
    m_volumeEdit->setFocus();
    m_volumeEdit->selectAll();
}

// QDialog sends Esc here as well, and the Close button is connected to it, so both end in the
// window manager rather than in QDialog's own reject().
void LevelForVolumeDialog::reject() {
    m_app.windows().close(*this);
}

void LevelForVolumeDialog::queryLevel() {
    // The level before goes first, so none is on show beside the message of a volume without one.
    m_levelResult->clear();
    // The text is passed on unchecked; without an answer the result box stays empty.
    if (const std::optional<QString> level =
            m_app.levelQuery().levelForVolume(m_volumeEdit->text())) {
        m_levelResult->setText(*level);
    }
}

}  // namespace tavmeli
