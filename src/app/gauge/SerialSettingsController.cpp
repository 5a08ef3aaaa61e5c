/*
 * Owns a serial port, carries the chosen settings to it in a fixed order of steps that begins with
 * closing it, and sends on its waiting input through the received signal.
 */
#include "app/gauge/SerialSettingsController.h"

#include <optional>
#include <string>

#include "gauge/PortSettingsRules.h"

namespace tavmeli {

SerialSettingsController::SerialSettingsController(std::unique_ptr<SerialPort> port)
    : m_port(std::move(port)) {
    connect(m_port.get(), &SerialPort::inputArrived, this, &SerialSettingsController::readPort);
    // Input still waiting when the port is lost is read as well.
    connect(m_port.get(), &SerialPort::lost, this, &SerialSettingsController::readPort);
}

SerialSettingsController::~SerialSettingsController() = default;

bool SerialSettingsController::applySettings(const SerialSettingsChoice& choice,
                                             OnFailure onFailure) {
    if (!m_port->isOpen()) {
        return true;
    }
    bool ok = true;
    // Records a step's outcome; says whether to go on.
    const auto step = [&](bool succeeded) {
        // A failure sticks in ok even under GoOn: if close fails, the later steps still run, yet
        // the result is false.
        ok = ok && succeeded;
        return succeeded || onFailure == OnFailure::GoOn;
    };
    if (!step(m_port->close())) {
        return false;
    }
    if (!step(m_port->setPortNumber(portNumberFromText(choice.port.toStdString())))) {
        return false;
    }
    // Parity comes before data bits here, unlike in SerialSettingsChoice; all four are strings, so
    // a swap would still compile.
    const std::string settings =
        lineSettingsText(choice.baudRate.toStdString(), choice.parity.toStdString(),
                         choice.dataBits.toStdString(), choice.stopBits.toStdString());
    if (!step(m_port->setLineSettings(QString::fromStdString(settings)))) {
        return false;
    }
    // An unknown text skips this step without counting as a failure.
    if (const std::optional<SerialFlowControl> flowControl =
            flowControlFromText(choice.flowControl.toStdString())) {
        step(m_port->setFlowControl(*flowControl));
    }
    // The port is left closed.
    return ok;
}

void SerialSettingsController::readPort() {
    Q_EMIT received(m_port->readAll());
}

}  // namespace tavmeli
