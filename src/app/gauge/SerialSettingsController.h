#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "platform/SerialPort.h"

namespace tavmeli {

// The texts of the serial settings dialog's boxes as they stand, one for each port setting.
struct SerialSettingsChoice {
    QString port;
    QString baudRate;
    QString dataBits;
    QString parity;
    QString stopBits;
    QString flowControl;
};

// The serial settings dialog's own port: carries the dialog's choice to it and passes on what
// arrives, so the dialog itself holds only widgets.
class SerialSettingsController final : public QObject {
    Q_OBJECT
  public:
    // Whether applying a choice ends at the first step that fails or goes on with the others.
    enum class OnFailure { Stop, GoOn };

    explicit SerialSettingsController(std::unique_ptr<SerialPort> port);
    ~SerialSettingsController() override;

    // Carries a choice to the port when it is open: closes it, then sets the port number, the
    // line settings and (for a known Flow Control text) the flow control, leaving it closed. A
    // closed port is left alone. False when a step failed.
    bool applySettings(const SerialSettingsChoice& choice, OnFailure onFailure);

  Q_SIGNALS:
    // Everything that waited at the port, read at each of its events: input arrived, or the
    // port was lost.
    void received(const QString& text);

  private:
    void readPort();

    std::unique_ptr<SerialPort> m_port;
};

}  // namespace tavmeli
