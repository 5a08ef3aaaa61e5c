#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavmeli {

// The tide gauge installation, in the elevation unit in use: the reduced level of the temporary
// bench mark (TBM) above the datum, and the cable length from the TBM down to the gauge's zero.
struct InstallationValues {
    double tbmLevel = 0.0;
    double cableLength = 0.0;

    friend bool operator==(const InstallationValues&, const InstallationValues&) = default;
};

// The file that keeps them, an INI text with "." numbers and LF line ends:
//   [ReducedDepth]
//   TbmReducedLevel=12.5
//   CableLength=8
std::string formatInstallationValues(const InstallationValues& values);

// Reads that text: lines may end in CR LF, LF or CR; blanks around keys and values, empty lines,
// comment lines (";" or "#") and other keys are passed over. Nothing when either value is missing
// or not a number.
std::optional<InstallationValues> readInstallationValues(std::string_view text);

}  // namespace tavmeli
