#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "app/ManagedWindow.h"
#include "gauge/CaptureBuffer.h"
#include "platform/SerialPort.h"

namespace tavmeli {

// The tide gauge capture window: opens serial port 1 at load and, after Start, shows once a
// second everything the gauge has sent. Closing it closes the port and ends the program.
class GaugeCaptureWindow final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit GaugeCaptureWindow(Application& context);
    ~GaugeCaptureWindow() override;

    static constexpr int kCaptureIntervalMs = 1000;

    QPushButton* Command1;
    QPlainTextEdit* Text1;
    std::unique_ptr<SerialPort> MSComm1;
    QTimer* captureTimer;
    // How many characters the box keeps, a line break counting as one; older lines are dropped.
    std::size_t keptCharacters = kCaptureKeptCharacters;

    // The box's text with CR LF line ends, as received and typed.
    QString text1Text() const;
    // Adds one read's text to the box by the append rule, keeping within the bound.
    void appendRead(const QString& read);

  protected:
    void onOpened() override;
    void onClosing() override;

  private:
    void Command1_Click();
    void captureTick();
    void MSComm1_Lost();
    QString portDescription() const;
    void warn(const QString& text);

    bool m_lostReported = false;
    bool m_warning = false;
};

}  // namespace tavmeli
