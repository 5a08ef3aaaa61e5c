#pragma once

#include <QString>
#include <optional>

#include "cli/CommandArguments.h"
#include "cli/GaugeRecording.h"
#include "cli/HistoryCliSupport.h"
#include "gauge/SerialSettings.h"
#include "platform/history/HistoryLocation.h"

namespace tavmeli::cli {

// What `record` is asked to do, read from its arguments and the settings folder.
struct RecordSetup {
    GaugeRecording::Setup recording;
    HistoryLocation location;
    bool fromStandardInput = false;
    QString device;  // the serial device otherwise
    SerialSettings lineSettings;
    SerialFlowControl flowControl = SerialFlowControl::None;
};

// The setup, or nothing with the reason told on stderr: --curve the project file (its name
// without the ending is the reservoir unless --reservoir names one), --source "-" or a device
// path or "COMn" (the device serialports.ini in the settings folder names for it), --line-settings
// (9600,N,8,1 by default), --flow none|xonxoff|rtscts, --units metres|feet|user, the installation
// values of reduced-depth.ini in the settings folder, and the store.
std::optional<RecordSetup> readRecordSetup(const CommandArguments& arguments,
                                           const HistoryCliContext& context);

}  // namespace tavmeli::cli
