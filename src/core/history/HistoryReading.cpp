/*
 * Converts reading sources and qualities to their words and back by a linear search of one table
 * per enum. Both directions share the table, so a word written from a listed value reads back as
 * that value. A new enum value needs a table entry, or it gets an empty word.
 */
#include "history/HistoryReading.h"

#include <array>
#include <utility>

namespace tavmeli {
namespace {

constexpr std::array<std::pair<ReadingSource, std::string_view>, 4> kSourceWords = {{
    {ReadingSource::Typed, "typed"},
    {ReadingSource::Gauge, "gauge"},
    {ReadingSource::Imported, "imported"},
    {ReadingSource::Recorder, "recorder"},
}};

constexpr std::array<std::pair<ReadingQuality, std::string_view>, 3> kQualityWords = {{
    {ReadingQuality::Good, "good"},
    {ReadingQuality::Suspect, "suspect"},
    {ReadingQuality::Missing, "missing"},
}};

// The returned view points at a string literal of the table, so it stays valid for the whole run.
template <typename Value, std::size_t N>
std::string_view wordOf(const std::array<std::pair<Value, std::string_view>, N>& words,
                        Value value) {
    for (const auto& [known, word] : words) {
        if (known == value) {
            return word;
        }
    }
    return {};
}

// The match is exact, case included: "typed" is found, "Typed" gives nothing.
template <typename Value, std::size_t N>
std::optional<Value> valueOf(const std::array<std::pair<Value, std::string_view>, N>& words,
                             std::string_view word) {
    for (const auto& [known, knownWord] : words) {
        if (knownWord == word) {
            return known;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view readingSourceWord(ReadingSource source) {
    return wordOf(kSourceWords, source);
}

std::optional<ReadingSource> readingSourceFromWord(std::string_view word) {
    return valueOf(kSourceWords, word);
}

std::string_view readingQualityWord(ReadingQuality quality) {
    return wordOf(kQualityWords, quality);
}

std::optional<ReadingQuality> readingQualityFromWord(std::string_view word) {
    return valueOf(kQualityWords, word);
}

}  // namespace tavmeli
