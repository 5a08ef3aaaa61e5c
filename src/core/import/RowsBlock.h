#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace tavmeli {

// What one scan of whole project file rows ("CELL,CELL,\r\n") finds. A plain number is an
// optional "-", digits, optionally "." and digits (".5" too), at most 300 digits (no exponent, no
// ","); a plain text holds a printable ASCII byte that no number holds (one other than a digit,
// "+", "-", ".", ",", "e" and "E"), no "," and no line break, and does not begin with a double
// quote.
// File › Open reads rows of these as the texts written: no cell decides ",", a number that decides
// at all decides ".", where nothing decides the numbers' lone separator is "."; 300 digits stay
// within a double's range; a text is no number either way and is kept as it stands.
struct PlainRows {
    bool plain = true;          // every row holds two cells, each a plain number or a plain text
    bool empty = true;          // no rows
    bool firstNumbers = false;  // the first row's cells are plain numbers
    bool lastNumbers = false;   // the last row's cells are plain numbers

    // Takes in one more row: whether it is plain, and whether its cells are plain numbers.
    void addRow(bool plainRow, bool numbers);
    // The rows of this scan followed by those of the next.
    PlainRows then(const PlainRows& next) const;
    // A whole file of such rows, at least one, the first and last of two numbers: Open reads it
    // as the bytes written, so it needs no reading back.
    bool opensAsWritten() const { return plain && !empty && firstNumbers && lastNumbers; }
};
PlainRows scanPlainRows(std::string_view rows);
// What one cell of such rows (without its ",") is, for a writer that knows the other cells.
enum class PlainCell { Neither, Number, Text };
PlainCell plainCellOf(std::string_view cell);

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
