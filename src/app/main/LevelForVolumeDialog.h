#pragma once

#include <QDialog>

#include "app/ManagedWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavmeli {

// Tools › "Level for a volume…": the operator types a volume and Get Level (or Enter) answers
// with the level at which the curve in the main window holds it, or with the message of the main
// window's volume query that fits. Close, Esc and the close box close it; it does not block the
// main window.
class LevelForVolumeDialog final : public ManagedWindow<QDialog> {
    Q_OBJECT
  public:
    explicit LevelForVolumeDialog(Application& app);

    QString levelText() const;

  public Q_SLOTS:
    void queryLevel();

  protected:
    void onOpened() override;
    void reject() override;

  private:
    QLabel* m_volumeLabel = nullptr;
    QLineEdit* m_volumeEdit = nullptr;
    QPushButton* m_getLevelButton = nullptr;
    QLabel* m_levelLabel = nullptr;
    QLineEdit* m_levelResult = nullptr;
    QPushButton* m_closeButton = nullptr;
};

}  // namespace tavmeli
