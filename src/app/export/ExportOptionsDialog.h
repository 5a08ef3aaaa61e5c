#pragma once

#include <QDialog>
#include <QSize>

class QComboBox;

namespace tavmeli {

// The small dialog that follows the save-file dialog of a chart image export with the choices
// left: the image's size, in steps of the size on screen. Its defaults are the usual choice, so
// OK (or Enter) accepts them; Cancel or Esc ends the export without writing.
class ExportOptionsDialog final : public QDialog {
    Q_OBJECT
  public:
    // The sizes offered are multiples of the size on screen; the default one is chosen at first.
    ExportOptionsDialog(QWidget* parent, QSize shownSize, QSize defaultSize);

    QSize imageSize() const;

  private:
    QComboBox* m_size;
};

}  // namespace tavmeli
