#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <memory>

#include "app/ManagedWindow.h"
#include "gauge/CaptureBuffer.h"
#include "platform/SerialPort.h"

class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tavmeli {

class GaugeReadingPanel;

// The tide gauge capture window: opens serial port 1 at load and, after Start, shows once a
// second everything the gauge has sent, as it was sent, and beside it the decoded reading (see
// GaugeReadingPanel), fed from the same reads. Closing it closes the port and ends the program,
// after the question about an unsaved curve.
class GaugeCaptureWindow final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit GaugeCaptureWindow(Application& app);
    ~GaugeCaptureWindow() override;

    static constexpr int kCaptureIntervalMs = 1000;
    // A line longer than this (a gauge at the wrong speed sends no line ends) is shown folded
    // into pieces of this many characters, each but the last ending in a fold mark: a view lays
    // out pieces this short at once, where one long line would freeze it for seconds.
    static constexpr int kFoldLength = 4096;

    // The box's text with CR LF line ends, as received and typed; folds are not part of it.
    QString capturedText() const;
    // Adds one read's text to the box by the append rule, keeping within the bound.
    void appendRead(const QString& read);
    // How many characters the box keeps, a line break counting as one; older lines are dropped.
    void setKeptCharacters(std::size_t count);
    bool isPortOpen() const;

  Q_SIGNALS:
    // The window closes, which ends the program.
    void closing();

  public Q_SLOTS:
    // Starts reading the port once per interval; a second start leaves the capture as it is.
    void startCapture();

  protected:
    void onOpened() override;
    void onClosing() override;
    // Closing ends the program, so the close box first asks about an unsaved curve, as the main
    // window's close box does; Cancel keeps the program and the capture running.
    void closeEvent(QCloseEvent* event) override;

  private:
    // Steps of building the window.
    void addStartButton();
    void addCaptureView();
    void addReadingPanel();
    void createPort();
    void addCaptureTimer();

    // One capture step: reopens a port that is absent, then shows what it received.
    void readPort();
    void reportLostPort();
    QString portDescription() const;
    void warn(const QString& text);

    QPushButton* m_startButton = nullptr;
    QPlainTextEdit* m_captureView = nullptr;
    GaugeReadingPanel* m_readingPanel = nullptr;
    std::unique_ptr<SerialPort> m_port;
    QTimer* m_captureTimer = nullptr;
    std::size_t m_keptCharacters = kCaptureKeptCharacters;
    bool m_lostReported = false;
    bool m_warning = false;
};

}  // namespace tavmeli
