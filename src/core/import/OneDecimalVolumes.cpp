#include "import/OneDecimalVolumes.h"

namespace tavmeli {

OneDecimalVolumes::OneDecimalVolumes(const NumberSeparators& format)
    : m_format(format),
      m_zero("0" + format.decimalSeparator + "0"),
      m_shortSeparator(!format.decimalSeparator.empty() &&
                       format.decimalSeparator.size() <= kMaxShortSeparator),
      // A short text holds digits, a minus and the separator: only the separator could need
      // the quotes of a project file cell.
      m_plainShortTexts(format.decimalSeparator.find_first_of(",\"\r\n") == std::string::npos) {}

std::string OneDecimalVolumes::shortText(float sum) const {
    char room[kShortTextRoom];
    return {room, writeShortText(sum, room)};
}

}  // namespace tavmeli
