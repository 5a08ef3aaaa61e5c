#pragma once

#include <QRect>
#include <optional>

#include "query/LevelMarkerGeometry.h"
#include "units/Twips.h"

class QFrame;
class QWidget;

namespace tavmeli {

// The two blue bars that mark a level on a chart: the horizontal one from the plot grid's left
// edge to the curve, the vertical one from there down to the grid's bottom edge. They are
// children of the given parent, created in turn so that they lie above the controls made before
// them, and hidden until they first mark a level.
class LevelIndicatorOverlay {
  public:
    // A bar's object name and the place it has until it first marks a level.
    struct BarStart {
        const char* objectName;
        TwipsRect place;
    };

    LevelIndicatorOverlay(QWidget& parent, const BarStart& horizontal, const BarStart& vertical);
    LevelIndicatorOverlay(const LevelIndicatorOverlay&) = delete;
    LevelIndicatorOverlay& operator=(const LevelIndicatorOverlay&) = delete;

    // Places both bars, each by its edges in twips of the parent, and shows them.
    void showAt(const IndicatorBars& bars);
    void hide();
    bool isShown() const;

    // Where the shown bars lie, in pixels of the parent, for drawings of the chart elsewhere.
    struct Places {
        QRect horizontal;
        QRect vertical;
    };
    std::optional<Places> shownPlaces() const;

  private:
    QFrame* m_horizontal;
    QFrame* m_vertical;
};

}  // namespace tavmeli
