#include "terrain/CapacityLevelList.h"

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
    // The steps that reach the top; a top a hair above a whole step (rounding) adds no row.
    const double steps = std::ceil((top - lowest) / step - 1e-9);
    if (!(steps < static_cast<double>(maxCapacityRows))) {
        return refused("A step of " + metres(step) + " from " + metres(lowest) + " to " +
                       metres(top) + " makes more than " + std::to_string(maxCapacityRows) +
                       " rows; choose a larger step.");
    }
    const auto count = static_cast<std::size_t>(steps);
    list.values.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        list.values.push_back(lowest + static_cast<double>(i) * step);
    }
    list.values.push_back(top);
    return list;
}

}  // namespace tavmeli
