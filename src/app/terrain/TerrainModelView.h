#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace tavmeli {

// The dialog's picture of the terrain model, scaled to fit and centred on a grey ground (which
// shows through the cells that do not count); a short text instead while there is no picture.
class TerrainModelView final : public QWidget {
    Q_OBJECT
  public:
    explicit TerrainModelView(QWidget* parent);

    void setImage(QImage image);
    // Shown while there is no picture: what to do, or what is being done.
    void setPlaceholder(const QString& text);
    bool hasImage() const { return !m_image.isNull(); }

    QSize sizeHint() const override { return {420, 320}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_image;
    QString m_placeholder;
};

}  // namespace tavmeli
