#pragma once

#include <QSerialPort>

#include "gauge/SerialSettings.h"

namespace tavmeli {

// The serial line's settings in Qt's terms, for the ports of the capture window and the recorder.
QSerialPort::Parity toQt(SerialParity parity);
QSerialPort::StopBits toQt(SerialStopBits stopBits);
QSerialPort::FlowControl toQt(SerialFlowControl flowControl);

}  // namespace tavmeli
