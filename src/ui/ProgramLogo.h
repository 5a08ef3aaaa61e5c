#pragma once

#include <QPixmap>

namespace tavmeli {

// The program's logo: its name in white on a black rounded panel, drawn at the given size.
QPixmap programLogo(QSize size);

}  // namespace tavmeli
