#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

namespace tavmeli {

// The keys of a dialog for a window that is not a QDialog: Enter that no control used presses the
// default button, Esc presses the cancel button, and Enter on a focused push button presses that
// button (Space does so already). The default button is drawn as the default.
class DialogKeys final : public QObject {
    Q_OBJECT
  public:
    // Watches the window's keys; it is owned by the window. Either button may be null.
    static DialogKeys* install(QWidget& window, QPushButton* defaultButton,
                               QPushButton* cancelButton);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    DialogKeys(QWidget& window, QPushButton* defaultButton, QPushButton* cancelButton);

    QPointer<QPushButton> m_defaultButton;
    QPointer<QPushButton> m_cancelButton;
};

// Makes Enter press a push button that has the focus, for every push button in the window.
void pressFocusedButtonsOnEnter(QWidget& window);

}  // namespace tavmeli
