/*
 * Translates the program's parity, stop bits and flow control into QSerialPort's values, one
 * stateless switch for each. The switches have no default branch, so a compiler that warns about
 * unhandled enumerators can point out a newly added one.
 */
#include "platform/QtSerialSettings.h"

namespace tavmeli {

QSerialPort::Parity toQt(SerialParity parity) {
    switch (parity) {
        case SerialParity::Even:
            return QSerialPort::EvenParity;
        case SerialParity::Odd:
            return QSerialPort::OddParity;
        case SerialParity::Mark:
            return QSerialPort::MarkParity;
        case SerialParity::Space:
            return QSerialPort::SpaceParity;
        // None leaves the switch for the return below, which also gives a value outside the
        // enumeration a defined result.
        case SerialParity::None:
            break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits toQt(SerialStopBits stopBits) {
    switch (stopBits) {
        case SerialStopBits::OneAndHalf:
            return QSerialPort::OneAndHalfStop;
        case SerialStopBits::Two:
            return QSerialPort::TwoStop;
        case SerialStopBits::One:
            break;
    }
    return QSerialPort::OneStop;
}

QSerialPort::FlowControl toQt(SerialFlowControl flowControl) {
    switch (flowControl) {
        case SerialFlowControl::XonXoff:
            return QSerialPort::SoftwareControl;
        case SerialFlowControl::RtsCts:
            return QSerialPort::HardwareControl;
        case SerialFlowControl::None:
        // QSerialPort takes one kind of flow control at a time and has no value for both together,
        // so the combination gives the same result as None.
        case SerialFlowControl::RtsCtsAndXonXoff:
            break;
    }
    return QSerialPort::NoFlowControl;
}

}  // namespace tavmeli
