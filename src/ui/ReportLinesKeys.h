#pragma once

class QKeyEvent;

namespace tavmeli {

class ReportLinesView;

// The keys of the report lines box, as a plain text box has them: moving the caret (with Shift,
// the selection), editing, the clipboard, undo and redo. Tab and Escape are left to the window.

// Whether the box uses the key, so that no shortcut of the window takes it.
bool isReportLinesKey(const QKeyEvent& key);
// Acts on the key; false when the box does not use it.
bool applyReportLinesKey(ReportLinesView& view, const QKeyEvent& key);

}  // namespace tavmeli
