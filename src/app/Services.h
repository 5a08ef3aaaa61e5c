#pragma once

#include "platform/LocaleInfo.h"
#include "platform/ProgramInfo.h"
#include "platform/SerialPort.h"
#include "platform/SystemInfo.h"
#include "ui/FileDialogService.h"
#include "ui/MessageService.h"
#include "ui/MousePointer.h"

namespace tavmeli {

// The services of the operating system that the windows use, each replaceable in tests.
struct Services {
    MessageService& messages;
    MousePointer& pointer;
    LocaleInfo& locale;
    FileDialogService& fileDialogs;
    ProgramInfo program;
    SystemInfo& systemInfo;
    SerialPorts& serialPorts;
};

}  // namespace tavmeli
