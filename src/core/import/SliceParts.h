#pragma once

#include <cstddef>
#include <functional>

namespace tavmeli {

// The work on a long list of slices split into parts run side by side: up to eight threads, parts
// of at least 100,000 slices, a short list in one part on the calling thread.
class SliceParts {
  public:
    explicit SliceParts(std::size_t slices);

    std::size_t count() const { return m_parts; }
    // Runs work(part, begin, end) for every part, [begin, end) its slices, and returns when all are
    // done. The parts must touch nothing the others touch.
    void run(const std::function<void(std::size_t, std::size_t, std::size_t)>& work) const;

  private:
    std::size_t m_slices;
    std::size_t m_parts;
};

}  // namespace tavmeli
