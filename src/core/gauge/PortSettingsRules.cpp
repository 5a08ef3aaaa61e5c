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

std::string settingsTextFromBoxes(std::string_view baudRate, std::string_view parity,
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

std::optional<int> handshakingFromText(std::string_view flowControl) {
    if (flowControl == "None") {
        return 0;
    }
    if (flowControl == "Xon / Xoff") {
        return 1;
    }
    if (flowControl == "RTS") {
        return 2;
    }
    if (flowControl == "RTS Xon / Xoff") {
        return 3;
    }
    return std::nullopt;
}

}  // namespace tavmeli
