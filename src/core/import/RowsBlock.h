#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace tavmeli {

// The bytes of a run of project file rows, in room that is taken once and not filled in advance,
// so that a row can be written in place at the end. A Pool keeps the blocks written and free to
// be filled again: their memory is touched once and serves several runs.
class RowsBlock {
  public:
    class Pool {
      public:
        // A free block, or a new one.
        RowsBlock take();
        void give(RowsBlock&& block);

      private:
        std::mutex m_mutex;
        std::vector<RowsBlock> m_free;
    };

    // Empties the block, keeping its room.
    void clear() { m_size = 0; }
    // The end of the bytes, with at least the given room after it; write there, then grow().
    char* room(std::size_t bytes) {
        if (m_room - m_size < bytes) {
            makeRoom(bytes);
        }
        return m_bytes.get() + m_size;
    }
    // Takes the bytes written up to newEnd.
    void grow(const char* newEnd) { m_size = static_cast<std::size_t>(newEnd - m_bytes.get()); }
    void append(std::string_view bytes);
    std::string_view bytes() const { return {m_bytes.get(), m_size}; }

  private:
    void makeRoom(std::size_t bytes);

    std::unique_ptr<char[]> m_bytes;
    std::size_t m_room = 0;
    std::size_t m_size = 0;
};

}  // namespace tavmeli
