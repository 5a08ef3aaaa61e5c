#pragma once

class QKeyEvent;
class QPoint;

namespace tavmeli {

class ReportLinesView;

// The keys and the context menu of the report lines box, as a plain text box has them: moving
// the caret (with Shift, the selection), editing, the clipboard, undo and redo. Tab and Escape
// are left to the window.

// Whether the box uses the key, so that no shortcut of the window takes it.
bool isReportLinesKey(const QKeyEvent& key);
// Acts on the key; false when the box does not use it.
bool applyReportLinesKey(ReportLinesView& view, const QKeyEvent& key);
// The box's context menu at the screen position: undo, redo, the clipboard and Select All.
void showReportLinesMenu(ReportLinesView& view, const QPoint& globalPosition);

}  // namespace tavmeli
