#pragma once

#include <QFrame>
#include <QPushButton>
#include <QWidget>

#include "units/Twips.h"

namespace tavmeli {

// The look that the import wizard's three pages share: the same place and size on the screen, a
// fixed dialog border without minimise and maximise buttons, no task-bar entry, and the rule above
// the buttons.
void setUpWizardPage(QWidget& page, const char* objectName, const char* caption);

// The horizontal rule above the page's buttons.
QFrame* wizardRule(QWidget& page);

// A push button with its caption at a place in twips.
QPushButton* wizardButton(QWidget& page, const char* objectName, const char* caption,
                          const TwipsRect& rect);

// The buttons' common places, in twips.
namespace wizardLayout {
inline constexpr TwipsRect kBackButton{6360, 3120, 1215, 375};
inline constexpr TwipsRect kNextButton{7680, 3120, 1215, 375};
inline constexpr TwipsRect kCancelButton{9120, 3120, 1215, 375};
}  // namespace wizardLayout

}  // namespace tavmeli
