#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "import/DepthSlice.h"

namespace tavmeli {

// The depth slices of a report, kept compactly for reports of millions of lines: the four texts
// of every slice one after another in one buffer, and where each text ends. A slice is read as
// spans of that buffer, valid until the list changes.
class DepthSliceList {
  public:
    static DepthSliceList of(const std::vector<DepthSlice>& slices);

    std::size_t size() const { return m_ends.size() / kTexts; }
    bool empty() const { return m_ends.empty(); }
    DepthSliceView operator[](std::size_t slice) const;
    DepthSliceView front() const { return (*this)[0]; }
    DepthSliceView back() const { return (*this)[size() - 1]; }

    // Room for that many slices whose texts take up to that many bytes together.
    void reserve(std::size_t slices, std::size_t textBytes);
    void append(const DepthSliceView& slice);
    void clear();

    std::vector<DepthSlice> toSlices() const;

  private:
    static constexpr std::size_t kTexts = 4;
    void appendText(std::string_view text);
    std::string_view text(std::size_t index) const;

    std::string m_texts;
    // The end of each text in m_texts: initial depth, end depth, fill volume, cut volume.
    std::vector<std::size_t> m_ends;
};

}  // namespace tavmeli
