/*
 * Grows a byte buffer for finished rows and recycles used buffers through a pool, whose mutex lets
 * several threads take and give blocks.
 */
#include "import/RowsBlock.h"

#include <algorithm>

namespace tavmeli {

RowsBlock RowsBlock::Pool::take() {
    const std::lock_guard lock(m_mutex);
    if (m_free.empty()) {
        return {};
    }
    RowsBlock block = std::move(m_free.back());
    m_free.pop_back();
    block.clear();
    return block;
}

void RowsBlock::Pool::give(RowsBlock&& block) {
    const std::lock_guard lock(m_mutex);
    m_free.push_back(std::move(block));
}

// The bytes are copied into the room first; grow then takes the end of what was written.
void RowsBlock::append(std::string_view bytes) {
    grow(std::copy(bytes.begin(), bytes.end(), room(bytes.size())));
}

void RowsBlock::makeRoom(std::size_t bytes) {
    // Twice the room at least, so that a block grows a few times only.
    const std::size_t room = std::max(m_room * 2, m_size + bytes);
    // The new array starts uninitialised, and only the m_size bytes in use are copied.
    std::unique_ptr<char[]> larger = std::make_unique_for_overwrite<char[]>(room);
    std::copy_n(m_bytes.get(), m_size, larger.get());
    m_bytes = std::move(larger);
    m_room = room;
}

}  // namespace tavmeli
