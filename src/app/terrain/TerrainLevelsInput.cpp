/*
 * Turns the texts and choices of the level boxes into numbers, or into a sentence for the user
 * about the first one that is wrong. Only the chosen one of step and rows is read and set, so a
 * bad step text does no harm while rows are chosen.
 */
#include "app/terrain/TerrainLevelsInput.h"

#include <cmath>
#include <optional>

#include "numbers/NumberParsing.h"

namespace tavmeli {
namespace {

std::optional<double> numberIn(const QString& text, const NumberSeparators& format) {
    const std::optional<double> value = toDoubleLocale(text.trimmed().toStdString(), format);
    // NaN must be refused here: it would pass the step's test below, since comparing NaN with 0 is
    // false.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace

TerrainLevelsChoice terrainLevels(const TerrainLevelsInput& input, const NumberSeparators& format) {
    TerrainLevelsChoice choice;
    if (input.byRows) {
        choice.levels.rows = input.rows;
    } else {
        const std::optional<double> step = numberIn(input.stepText, format);
        if (!step || *step <= 0.0) {
            choice.problem = QStringLiteral("The step must be a number of metres greater than 0.");
            return choice;
        }
        choice.levels.step = step;
    }
    // Blanks count as empty, and the top then stays unset.
    if (!input.topText.trimmed().isEmpty()) {
        const std::optional<double> top = numberIn(input.topText, format);
        if (!top) {
            choice.problem = QStringLiteral(
                "The top must be an elevation in metres, or empty for the highest cell.");
            return choice;
        }
        choice.levels.top = top;
    }
    return choice;
}

bool sameLevels(const CapacityLevels& a, const CapacityLevels& b) {
    // The numbers are compared, not the texts, so retyping 1 as 1.0 changes nothing. Two unset
    // values are equal.
    return a.step == b.step && a.rows == b.rows && a.top == b.top;
}

}  // namespace tavmeli
