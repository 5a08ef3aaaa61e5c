#pragma once

#include <QDate>

#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The user's regional settings: number separators and today's date.
class LocaleInfo {
  public:
    virtual ~LocaleInfo() = default;
    virtual NumberSeparators numberSeparators() const = 0;
    virtual QDate today() const = 0;
};

class QtLocaleInfo final : public LocaleInfo {
  public:
    NumberSeparators numberSeparators() const override;
    QDate today() const override { return QDate::currentDate(); }
};

}  // namespace tavmeli
