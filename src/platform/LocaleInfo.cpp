/*
 * Supplies the number separators of the system's regional settings, looked up afresh on each call.
 */
#include "platform/LocaleInfo.h"

#include <QLocale>

namespace tavmeli {

NumberSeparators QtLocaleInfo::numberSeparators() const {
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

}  // namespace tavmeli
