#pragma once

// Ten lines of every form the gauge sends, in turn: nine accepted or passed over, the last
// refused (its checksum is wrong), for the benchmarks that feed the gauge's text.
#include <array>
#include <string_view>

namespace tavmeli::bench {

inline constexpr std::array<std::string_view, 10> kGaugeLineMix{
    "ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152\r\n",
    "P(dBar)= 4.001\tD(m)= 3.900\r\n",
    "ID:01 TIME:22/12/2026 07:30:01 P(dBar)= 3.487 D(ft)= 10.341\n",
    "P(dBar)= 3.487\r\n",
    "$PVTM0,01,22122026,073200,3.900,0.004,1,12.6,0004*0D\r\n",
    "$PVTM1,01,22122026,073000,1013.2,21.5*05\r\n",
    "3.152\r",
    "$PVTM2,01,22122026,073000,14.25*01\r\n",
    "ID:01 TIME:22/12/2026 07:30:02 P(dBar)= 3.488 D(m)= 3.153\r\n",
    "$PVTM0,01,22122026,073200,9.900,0.004,1,12.6,0004*0D\r\n",
};

}  // namespace tavmeli::bench
