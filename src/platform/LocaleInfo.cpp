#include "platform/LocaleInfo.h"

#include <QLocale>

namespace tavmeli {

NumberFormat QtLocaleInfo::numberFormat() const {
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

}  // namespace tavmeli
