#pragma once

#include "platform/FileDialogs.h"
#include "platform/LocaleInfo.h"
#include "platform/MessageBoxes.h"
#include "platform/MousePointer.h"
#include "platform/ProgramInfo.h"
#include "platform/SerialPort.h"
#include "platform/SystemInfo.h"

namespace tavmeli {

// The services of the operating system that the windows use, each replaceable in tests.
struct Platform {
    MessageBoxes& messages;
    MousePointer& pointer;
    LocaleInfo& locale;
    FileDialogs& fileDialogs;
    ProgramInfo program;
    SystemInfo& systemInfo;
    SerialPorts& serialPorts;
};

}  // namespace tavmeli
