/*
 * Turns the arguments of record into a RecordSetup and gives up when a step fails. The units, flow
 * control and line settings are checked first, then come the source, the curve, the reservoir's
 * name, the installation values and the store's location. The helpers here tell the reason for a
 * refusal themselves, so readRecordSetup() only passes the failure on. Files in the settings
 * folder are reached through the context's SettingsLocation.
 */
#include "cli/RecordSetup.h"

#include <QDir>

#include "cli/CliSupport.h"
#include "cli/FileArguments.h"
#include "gauge/SerialDeviceMap.h"
#include "platform/FileStore.h"
#include "platform/history/CurveIdentity.h"

namespace tavmeli::cli {
namespace {

constexpr const char* kInstallationFileName = "reduced-depth.ini";

// A missing option means metres. The words are compared exactly, so "Feet" is refused. When
// nothing comes back the message has been told already, and the caller adds none.
std::optional<ElevationUnitKind> unitsOption(const CommandArguments& arguments) {
    const std::string* units = arguments.value("--units");
    if (!units || *units == "metres" || *units == "meters") {
        return ElevationUnitKind::Metres;
    }
    if (*units == "feet") {
        return ElevationUnitKind::Feet;
    }
    if (*units == "user") {
        return ElevationUnitKind::UserDefined;
    }
    usageError("record: --units " + quotedForMessage(*units) + " is none of metres, feet, user");
    return std::nullopt;
}

// Works as unitsOption() does: a missing option means no flow control, and an unknown word is told
// here.
std::optional<SerialFlowControl> flowOption(const CommandArguments& arguments) {
    const std::string* flow = arguments.value("--flow");
    if (!flow || *flow == "none") {
        return SerialFlowControl::None;
    }
    if (*flow == "xonxoff") {
        return SerialFlowControl::XonXoff;
    }
    if (*flow == "rtscts") {
        return SerialFlowControl::RtsCts;
    }
    usageError("record: --flow " + quotedForMessage(*flow) + " is none of none, xonxoff, rtscts");
    return std::nullopt;
}

// "COM3" (any case) is the device serialports.ini names for port 3; anything else a device path.
std::optional<QString> deviceOf(const std::string& source, const SettingsLocation& settings) {
    // Four to six characters leave one to three digits, so stoi cannot overflow: "com12" gives 12,
    // while "COM1234" fails this test and is refused below as no device path.
    if (source.size() > 3 && (source[0] == 'C' || source[0] == 'c') &&
        (source[1] == 'O' || source[1] == 'o') && (source[2] == 'M' || source[2] == 'm') &&
        source.find_first_not_of("0123456789", 3) == std::string::npos && source.size() <= 6) {
        const int number = std::stoi(source.substr(3));
        if (!isValidSerialPortNumber(number)) {
            usageError("record: --source " + quotedForMessage(source) +
                       " is no port (COM1 to COM255)");
            return std::nullopt;
        }
        // A map that cannot be read counts as an empty one, so its absence is not an error at this
        // point.
        const std::string map =
            readWholeFile(settings.filePath(QString::fromLatin1(kSerialPortMapFileName)))
                .value_or(std::string());
        return QString::fromStdString(serialDeviceFor(number, map));
    }
    // Only absolute paths pass: "ttyUSB0" is refused, not looked for in the working folder.
    if (!source.starts_with('/')) {
        usageError("record: --source " + quotedForMessage(source) +
                   " is neither \"-\", a device path such as /dev/ttyUSB0, nor COMn");
        return std::nullopt;
    }
    return QString::fromStdString(source);
}

// Sets recording.installation only when the file was read and its values were found. Whether text
// holds anything tells the two failures apart in the message.
bool readInstallation(const SettingsLocation& settings, GaugeRecording::Setup& recording) {
    const QString path = settings.filePath(QString::fromLatin1(kInstallationFileName));
    const std::optional<std::string> text = readWholeFile(path);
    const std::optional<InstallationValues> values =
        text ? readInstallationValues(*text) : std::nullopt;
    if (!values) {
        printMessage("record: " + escapedForMessage(path.toStdString()) +
                     (text ? " holds no TbmReducedLevel and CableLength"
                           : " cannot be read; enter the reduced depth properties in the "
                             "capture window first"));
        return false;
    }
    recording.installation = *values;
    return true;
}

}  // namespace

std::optional<RecordSetup> readRecordSetup(const CommandArguments& arguments,
                                           const HistoryCliContext& context) {
    if (!arguments.operands.empty()) {
        usageError("record: unexpected " + quotedForMessage(arguments.operands.front()));
        return std::nullopt;
    }
    const std::string* curveName = arguments.value("--curve");
    const std::string* source = arguments.value("--source");
    if (!curveName || !source) {
        usageError(!curveName ? "record: name the curve file with --curve"
                              : "record: name the gauge's port with --source (or - for standard "
                                "input)");
        return std::nullopt;
    }
    RecordSetup setup;
    // Holds a text in either case, so it can be dereferenced below, both for parsing and for
    // quoting in the refusal.
    const std::optional<std::string> lineText =
        arguments.value("--line-settings") ? std::optional(*arguments.value("--line-settings"))
                                           : std::optional<std::string>("9600,N,8,1");
    const std::optional<SerialSettings> lineSettings = parseSerialSettings(*lineText);
    // Units and flow are read before any of the three results is tested, so one run tells of all
    // the bad options among them.
    const std::optional<ElevationUnitKind> units = unitsOption(arguments);
    const std::optional<SerialFlowControl> flow = flowOption(arguments);
    if (!lineSettings) {
        usageError("record: --line-settings " + quotedForMessage(*lineText) +
                   " is no serial setting such as 9600,N,8,1");
        return std::nullopt;
    }
    if (!units || !flow) {
        return std::nullopt;
    }
    setup.lineSettings = *lineSettings;
    setup.flowControl = *flow;
    setup.recording.elevationUnit = *units;
    setup.fromStandardInput = isStandardStream(*source);
    if (!setup.fromStandardInput) {
        const std::optional<QString> device = deviceOf(*source, context.settings());
        if (!device) {
            return std::nullopt;
        }
        setup.device = *device;
    } else if (isStandardStream(*curveName)) {
        // Standard input can serve only one of the two, so "-" for the curve gets past this point
        // only when the source is a port.
        usageError("record: the lines come from standard input; the curve must be a file");
        return std::nullopt;
    }
    std::optional<StorageCurve> curve = loadProjectCurve(*curveName);
    if (!curve) {
        return std::nullopt;
    }
    const QString curvePath = QString::fromLocal8Bit(curveName->c_str());
    // Must come before the next line, which moves the curve away.
    setup.recording.curveHash = curveIdentityHash(*curve);
    setup.recording.curve = std::move(*curve);
    setup.recording.curveName = curveNameOfFile(curvePath);
    const std::string* reservoir = arguments.value("--reservoir");
    // A name that is given wins over the one made from the curve's file, even an empty one, which
    // is then refused below.
    setup.recording.reservoir = reservoir ? *reservoir : reservoirNameOfCurveFile(curvePath);
    if (setup.recording.reservoir.empty()) {
        usageError("record: the reservoir's name is empty");
        return std::nullopt;
    }
    if (!readInstallation(context.settings(), setup.recording)) {
        return std::nullopt;
    }
    // The location is asked for last, so every refusal above comes before the store is considered.
    const std::optional<HistoryLocation> location = context.location(arguments);
    if (!location) {
        return std::nullopt;
    }
    setup.location = *location;
    return setup;
}

}  // namespace tavmeli::cli
