#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/KeptLinesText.h"

namespace tavmeli {

// The operator's edits of the kept lines, each one a replacement of a range by a text, kept so
// that they can be undone and redone in order. Characters typed one after another on a line make
// one edit, as a text box undoes them.
class KeptLinesHistory {
  public:
    // An edit undone or redone: where it took place, the text it took away and the text it put
    // there (views valid until the history changes), and where the caret goes.
    struct Step {
        TextPosition at;
        std::string_view removed;
        std::string_view inserted;
        TextPosition caret;
    };

    // Replaces the text between the positions by `inserted` and keeps the edit; a new edit drops
    // whatever was undone. Returns the position after the inserted text.
    TextPosition replace(KeptLinesText& text, TextPosition from, TextPosition to,
                         std::string_view inserted, bool typing = false);
    // Undoes or redoes the last edit; nothing when there is nothing to undo or redo.
    std::optional<Step> undo(KeptLinesText& text);
    std::optional<Step> redo(KeptLinesText& text);
    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    void clear();

  private:
    struct Edit {
        TextPosition at;
        std::string removed;
        std::string inserted;
        bool typing = false;
    };
    std::vector<Edit> m_done;
    std::vector<Edit> m_undone;
};

// The position after `text` ('\n' separating lines) when it is inserted at `at`.
TextPosition positionAfter(TextPosition at, std::string_view text);

}  // namespace tavmeli
