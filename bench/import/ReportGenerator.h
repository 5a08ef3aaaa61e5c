#pragma once

#include <cstdio>
#include <string>

namespace tavmeli::bench {

// Column ends that cut the generated lines: depths in characters 1 to 20, the cut volume up to 34.
inline constexpr int kGeneratedColumnEnd1 = 20;
inline constexpr int kGeneratedColumnEnd2 = 34;

// A volume report of the given number of data lines, sliced every 0.5 m, with a heading block and
// a blank line every 50 lines, and a total line without the data marker.
inline std::string generateReport(int dataLines) {
    std::string report;
    report.reserve(static_cast<std::size_t>(dataLines) * 52 + 4096);
    char line[128];
    for (int i = 0; i < dataLines; ++i) {
        if (i % 50 == 0) {
            report += "\r\n   Depth from - to          Cut Volume    Fill Volume\r\n\r\n";
        }
        const double from = i * 0.5;
        const double cut = 100.5 + (i % 997) * 1.25;
        std::snprintf(line, sizeof line, "  %-9.2f> %-9.2f%14.2f%14.2f\r\n", from, from + 0.5, cut,
                      0.0);
        report += line;
    }
    report += "   Total            123456789.00          0.00\r\n";
    return report;
}

}  // namespace tavmeli::bench
