#include "gauge/PortSettingsRules.h"

#include "numbers/NumberText.h"

namespace tavmeli {

int portNumberFromText(std::string_view portText) {
    if (portText.size() < 4) {
        return 0;
    }
    // A single character reads as one digit or as nothing, so the value is always 0 to 9.
    return static_cast<int>(roundHalfEven(leadingNumber(portText.substr(3, 1))));
}

std::string lineSettingsText(std::string_view baudRate, std::string_view parity,
                             std::string_view dataBits, std::string_view stopBits) {
    // The numbers are read with a point whatever the user's locale, so they are written with one.
    const NumberSeparators point = NumberSeparators::point();
    std::string text = formatShortest(leadingNumber(baudRate), point);
    text += ',';
    text += parity.substr(0, 1);
    text += ',';
    text += formatShortest(leadingNumber(dataBits), point);
    text += ',';
    text += formatShortest(leadingNumber(stopBits), point);
    return text;
}

std::optional<SerialFlowControl> flowControlFromText(std::string_view flowControl) {
    if (flowControl == "None") {
        return SerialFlowControl::None;
    }
    if (flowControl == "Xon / Xoff") {
        return SerialFlowControl::XonXoff;
    }
    if (flowControl == "RTS") {
        return SerialFlowControl::RtsCts;
    }
    if (flowControl == "RTS Xon / Xoff") {
        return SerialFlowControl::RtsCtsAndXonXoff;
    }
    return std::nullopt;
}

}  // namespace tavmeli
