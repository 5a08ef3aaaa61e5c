#pragma once

#include <cstdint>
#include <string_view>

#include "settings/Settings.h"

namespace tavmeli {

// The settings the program runs with (what settings.ini keeps), with the rules by which the
// column editor changes its two column ends: a typed text goes through the number box's checks,
// a value through the scroll bar's range. It also knows whether the column editor's reading of
// settings.ini is current (made at start-up or when the editor opens, over when it closes) and
// whether a column end changed since.
class SettingsModel : public Settings {
  public:
    enum class TypedColumnEnd { Accepted, TooBig, Negative };

    // Column 1 or 2.
    std::int16_t columnEnd(int column) const;

    // The number box's rule: the leading number of the text (0 for none), rounded halves to
    // even, is taken when it lies within 0 to kMaxColumnEnd, and marks a change; a text outside
    // changes nothing.
    TypedColumnEnd typeColumnEnd(int column, std::string_view text);
    // The scroll bar's rule: the value, held within 0 to kMaxColumnEnd, is taken and marks a
    // change, unless the column end holds it already. True when it changed the column end.
    bool scrollColumnEnd(int column, int value);

    // Whether a column end changed since the column editor's reading was complete.
    bool columnEndsChanged() const { return m_columnEndsChanged; }
    // The column editor's reading of settings.ini: begun (and, when complete, no change since),
    // and over.
    bool columnEndsRead() const { return m_columnEndsRead; }
    void beginColumnEndsReading() { m_columnEndsRead = true; }
    void completeColumnEndsReading() { m_columnEndsChanged = false; }
    void endColumnEndsReading();

  private:
    std::int16_t& columnEndRef(int column);

    bool m_columnEndsChanged = false;
    bool m_columnEndsRead = false;
};

}  // namespace tavmeli
