/*
 * Packs slices into one text buffer plus a list of end offsets, and hands them back as spans or as
 * owned strings. Appending writes four texts per slice in a fixed order, and reading relies on
 * that same order to find them.
 */
#include "import/DepthSliceList.h"

namespace tavmeli {

DepthSliceList DepthSliceList::of(const std::vector<DepthSlice>& slices) {
    DepthSliceList list;
    // The texts are measured first, so that one reservation covers the whole copy.
    std::size_t bytes = 0;
    for (const DepthSlice& slice : slices) {
        bytes += slice.initialDepth.size() + slice.endDepth.size() + slice.fillVolume.size() +
                 slice.cutVolume.size();
    }
    list.reserve(slices.size(), bytes);
    for (const DepthSlice& slice : slices) {
        list.append({slice.initialDepth, slice.endDepth, slice.fillVolume, slice.cutVolume});
    }
    return list;
}

std::string_view DepthSliceList::text(std::size_t index) const {
    // A text begins where the previous one ends; only the first has no predecessor and begins at
    // 0.
    const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
    return std::string_view(m_texts).substr(begin, m_ends[index] - begin);
}

DepthSliceView DepthSliceList::operator[](std::size_t slice) const {
    const std::size_t first = slice * kTexts;
    return {text(first), text(first + 1), text(first + 2), text(first + 3)};
}

void DepthSliceList::reserve(std::size_t slices, std::size_t textBytes) {
    m_ends.reserve(slices * kTexts);
    m_texts.reserve(textBytes);
}

void DepthSliceList::appendText(std::string_view text) {
    m_texts.append(text);
    // An empty text still adds an entry, equal to the previous end, which keeps four entries per
    // slice.
    m_ends.push_back(m_texts.size());
}

void DepthSliceList::append(const DepthSliceView& slice) {
    appendText(slice.initialDepth);
    appendText(slice.endDepth);
    appendText(slice.fillVolume);
    appendText(slice.cutVolume);
}

void DepthSliceList::clear() {
    m_texts.clear();
    m_ends.clear();
}

std::vector<DepthSlice> DepthSliceList::toSlices() const {
    std::vector<DepthSlice> slices;
    slices.reserve(size());
    for (std::size_t k = 0; k < size(); ++k) {
        const DepthSliceView view = (*this)[k];
        slices.push_back({std::string(view.initialDepth), std::string(view.endDepth),
                          std::string(view.fillVolume), std::string(view.cutVolume)});
    }
    return slices;
}

}  // namespace tavmeli
