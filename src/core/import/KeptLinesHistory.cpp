/*
 * Applies edits to a KeptLinesText and records each as a position with the text taken away and the
 * text put there. Undo and redo move the newest edit from one stack to the other and swap its two
 * texts at that position. The recorded positions fit only as long as the text changes through this
 * history alone; after a change made elsewhere they point to the wrong places until clear is
 * called.
 */
#include "import/KeptLinesHistory.h"

#include <algorithm>

namespace tavmeli {

TextPosition positionAfter(TextPosition at, std::string_view text) {
    const std::size_t lastBreak = text.rfind('\n');
    if (lastBreak == std::string_view::npos) {
        return {at.line, at.column + text.size()};
    }
    const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return {at.line + breaks, text.size() - lastBreak - 1};
}

TextPosition KeptLinesHistory::replace(KeptLinesText& text, TextPosition from, TextPosition to,
                                       std::string_view inserted, bool typing) {
    from = text.clamped(from);
    to = text.clamped(to);
    if (to < from) {
        std::swap(from, to);
    }
    m_undone.clear();
    std::string removed = text.textBetween(from, to);
    text.remove(from, to);
    const TextPosition after = text.insert(from, inserted);
    // "b" typed at column 5 right after "a" at column 4 joins it as "ab"; a replaced selection, a
    // moved caret or a typed line break starts a new edit.
    const bool joins = typing && from == to && !m_done.empty() && m_done.back().typing &&
                       m_done.back().removed.empty() &&
                       positionAfter(m_done.back().at, m_done.back().inserted) == from &&
                       inserted.find('\n') == std::string_view::npos;
    if (joins) {
        m_done.back().inserted.append(inserted);
    } else {
        m_done.push_back({from, std::move(removed), std::string(inserted), typing});
    }
    return after;
}

std::optional<KeptLinesHistory::Step> KeptLinesHistory::undo(KeptLinesText& text) {
    if (m_done.empty()) {
        return std::nullopt;
    }
    // Moved before it is applied, so that the views in the returned Step point into the strings
    // m_undone now owns.
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
    const Edit& edit = m_undone.back();
    text.remove(edit.at, positionAfter(edit.at, edit.inserted));
    const TextPosition caret = text.insert(edit.at, edit.removed);
    return Step{edit.at, edit.inserted, edit.removed, caret};
}

std::optional<KeptLinesHistory::Step> KeptLinesHistory::redo(KeptLinesText& text) {
    if (m_undone.empty()) {
        return std::nullopt;
    }
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
    Edit& edit = m_done.back();
    text.remove(edit.at, positionAfter(edit.at, edit.removed));
    const TextPosition caret = text.insert(edit.at, edit.inserted);
    // A redone edit is never joined by the next typed character.
    edit.typing = false;
    return Step{edit.at, edit.removed, edit.inserted, caret};
}

void KeptLinesHistory::clear() {
    m_done.clear();
    m_undone.clear();
}

}  // namespace tavmeli
