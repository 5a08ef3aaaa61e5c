/*
 * Maps the outcomes of the volume and level queries to the sentences shown to the user. Both
 * volume functions first deal with the outcomes they word in their own way and pass the rest to
 * sharedVolumeQueryWords(). levelQueryWords() has a switch of its own but reuses the same
 * constants for the range and curve messages, so a change to one of those shows in both queries.
 */
#include "query/QueryOutcomeWords.h"

namespace tavmeli {
namespace {

constexpr std::string_view kBelowMinimum = "Value is less then Minimum!";
constexpr std::string_view kAboveMaximum = "Value is more then Maximum!";
constexpr std::string_view kNoCurveData = "The curve table holds no data!";
constexpr std::string_view kCurveNotANumber = "The curve table holds a value that is not a number!";
constexpr std::string_view kEmptyLevel = "Enter an elevation value!";
constexpr std::string_view kLevelNotANumber = "Enter the elevation as a number!";

// The words both forms of the volume query share; nothing for the outcomes they word apart.
std::string sharedVolumeQueryWords(QueryOutcome outcome) {
    // Without a default, a compiler that checks switches over enums can point out an outcome that
    // was added but not handled here.
    switch (outcome) {
        case QueryOutcome::EmptyLevel:
            return std::string(kEmptyLevel);
        case QueryOutcome::BelowMinimum:
            return std::string(kBelowMinimum);
        case QueryOutcome::AboveMaximum:
            return std::string(kAboveMaximum);
        case QueryOutcome::NoCurveData:
            return std::string(kNoCurveData);
        case QueryOutcome::LevelNotANumber:
            return std::string(kLevelNotANumber);
        case QueryOutcome::CurveNotANumber:
            return std::string(kCurveNotANumber);
        // The first two are dealt with by the callers before they get here; Volume needs no words.
        case QueryOutcome::LevelNotANumberHere:
        case QueryOutcome::LevelOutOfRange:
        case QueryOutcome::Volume:
            break;
    }
    return {};
}

}  // namespace

std::string volumeQueryWords(QueryOutcome outcome, std::string_view levelText,
                             std::string_view decimalSeparator) {
    // The view is copied into a string first, since a literal and a view cannot be joined with +.
    const std::string quoted = "\"" + std::string(levelText) + "\"";
    switch (outcome) {
        case QueryOutcome::LevelNotANumberHere:
            // Level text 12,5 with a point as the decimal sign gives: "12,5" is not a number here:
            // the decimal sign is "."
            return quoted + " is not a number here: the decimal sign is \"" +
                   std::string(decimalSeparator) + "\"";
        case QueryOutcome::LevelOutOfRange:
            return quoted + " is too large a number for a level";
        default:
            break;
    }
    return sharedVolumeQueryWords(outcome);
}

std::string commandLineVolumeQueryWords(QueryOutcome outcome) {
    switch (outcome) {
        case QueryOutcome::LevelNotANumberHere:
        case QueryOutcome::LevelOutOfRange:
            // LevelNotANumber has to replace the outcome in this call, because the shared switch
            // returns an empty string for these two.
            return sharedVolumeQueryWords(QueryOutcome::LevelNotANumber);
        default:
            break;
    }
    return sharedVolumeQueryWords(outcome);
}

std::string levelQueryWords(LevelOutcome outcome, std::string_view curveProblemText) {
    switch (outcome) {
        case LevelOutcome::EmptyVolume:
            return "Enter a volume value!";
        case LevelOutcome::BelowMinimum:
            return std::string(kBelowMinimum);
        case LevelOutcome::AboveMaximum:
            return std::string(kAboveMaximum);
        case LevelOutcome::NoCurveData:
            return std::string(kNoCurveData);
        case LevelOutcome::VolumeNotANumber:
            return "Enter the volume as a number!";
        case LevelOutcome::CurveNotANumber:
            return std::string(kCurveNotANumber);
        // The only outcome that uses curveProblemText; the others ignore it.
        case LevelOutcome::CurveOutOfOrder:
            // One volume could lie at several levels.
            return "The curve table is out of order: " + std::string(curveProblemText);
        case LevelOutcome::Level:
            break;
    }
    return {};
}

}  // namespace tavmeli
