/*
 * Declares a message box service that stores one caption at construction, so callers of show()
 * pass none.
 */
#pragma once

#include "platform/MessageBoxes.h"

namespace tavmeli {

class QtMessageBoxes final : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QString caption) : m_caption(std::move(caption)) {}
    MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override;

  private:
    QString m_caption;
};

}  // namespace tavmeli
