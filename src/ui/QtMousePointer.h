/*
 * Keeps the last shape set, and gives the normal pointer back when the object is destroyed.
 */
#pragma once

#include "ui/MousePointer.h"

namespace tavmeli {

class QtMousePointer final : public MousePointer {
  public:
    ~QtMousePointer() override;
    void set(MousePointerShape shape) override;
    MousePointerShape current() const override { return m_shape; }

  private:
    MousePointerShape m_shape = MousePointerShape::Normal;
};

}  // namespace tavmeli
