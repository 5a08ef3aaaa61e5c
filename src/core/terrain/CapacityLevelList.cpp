#include "terrain/CapacityLevelList.h"

#include <algorithm>
#include <cmath>

#include "numbers/NumberFormatting.h"

namespace tavmeli {
namespace {

constexpr double defaultStep = 0.1;

std::string metres(double value) {
    return formatShortest(value, NumberSeparators::point()) + " m";
}

CapacityLevelList refused(std::string problem) {
    CapacityLevelList list;
    list.problem = std::move(problem);
    return list;
}

// The i-th multiple of the step above `first`, rounded to a nanometre so that 0.1 m steps give
// 183.2 and not 183.20000000000002.
double onWholeStep(double first, double step, std::size_t i) {
    const double level = first + static_cast<double>(i) * step;
    return std::round(level * 1e9) / 1e9;
}

}  // namespace

CapacityLevelList capacityLevelList(double lowest, double highest, const CapacityLevels& levels) {
    if (levels.step && levels.rows) {
        return refused("Give either a step or a number of rows, not both.");
    }
    const double top = levels.top.value_or(highest);
    if (!std::isfinite(top)) {
        return refused("The top must be a finite elevation.");
    }
    if (top < lowest) {
        return refused("The top (" + metres(top) + ") lies below the lowest counted cell (" +
                       metres(lowest) + ").");
    }
    double step = levels.step.value_or(defaultStep);
    if (levels.rows) {
        if (*levels.rows < 2) {
            return refused("The number of rows must be at least 2.");
        }
        step = (top - lowest) / (*levels.rows - 1);
    } else if (!std::isfinite(step) || step <= 0.0) {
        return refused("The step must be a positive number of metres.");
    }
    CapacityLevelList list;
    list.step = step;
    if (top == lowest) {
        list.values.push_back(lowest);
        return list;
    }
    // Rows of a number asked for are evenly spaced from the lowest cell; rows of a step lie on
    // whole multiples of it (183.2, 183.3 … rather than 183.1508, 183.2508 …), as a table read by
    // people is, after the lowest cell's own row. A level a hair from the lowest cell or the top
    // (rounding, or the cells' single precision: 399.9 is 399.8999939 as a float) adds no row.
    const double tolerance =
        std::max({step * 1e-3, std::abs(lowest) * 2.4e-7, std::abs(top) * 2.4e-7});
    const double first = levels.rows ? lowest : std::floor(lowest / step + 1e-9) * step;
    const double steps = std::ceil((top - first) / step - 1e-9);
    if (!(steps < static_cast<double>(maxCapacityRows))) {
        return refused("A step of " + metres(step) + " from " + metres(lowest) + " to " +
                       metres(top) + " makes more than " + std::to_string(maxCapacityRows) +
                       " rows; choose a larger step.");
    }
    const auto count = static_cast<std::size_t>(steps);
    list.values.reserve(count + 1);
    list.values.push_back(lowest);
    for (std::size_t i = 1; i < count; ++i) {
        const double level =
            levels.rows ? lowest + static_cast<double>(i) * step : onWholeStep(first, step, i);
        if (level > lowest + tolerance && level < top - tolerance) {
            list.values.push_back(level);
        }
    }
    list.values.push_back(top);
    return list;
}

}  // namespace tavmeli
