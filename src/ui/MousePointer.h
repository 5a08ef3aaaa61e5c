#pragma once

namespace tavmeli {

enum class MousePointerShape { Normal, Hourglass };

// The screen's mouse pointer: the normal arrow or the busy pointer.
class MousePointer {
  public:
    virtual ~MousePointer() = default;
    virtual void set(MousePointerShape shape) = 0;
    virtual MousePointerShape current() const = 0;
};

}  // namespace tavmeli
