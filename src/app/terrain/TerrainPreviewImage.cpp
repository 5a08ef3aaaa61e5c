/*
 * Draws a small shaded relief of a terrain model. One cell is sampled for each pixel, and shading
 * and colouring then read only these samples, so their cost follows the picture's size and not the
 * model's. A sample that is NaN does not count: it stays transparent and is level ground to its
 * neighbours. The boundary is drawn last, over the finished pixels.
 */
#include "app/terrain/TerrainPreviewImage.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace tavmeli {
namespace {

// The colours of the relief from the lowest cell to the highest, evenly spaced.
constexpr std::array<std::array<int, 3>, 6> kRelief{{
    {33, 102, 172},
    {103, 169, 207},
    {120, 190, 110},
    {240, 220, 130},
    {170, 120, 80},
    {245, 245, 245},
}};

// Blends the two colours around the fraction, then scales them by the light. With light 1, a
// fraction of 0.5 lies at 2.5 of the scale: halfway between the third and fourth colours, which
// gives 180, 205, 120.
QRgb reliefColour(double fraction, double light) {
    const double at = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(kRelief.size() - 1);
    // Capped at 4, so that lower + 1 stays inside the table: fraction 1 lies at 5 and gives lower
    // 4 with blend 1, the last colour itself.
    const auto lower = static_cast<std::size_t>(std::min(at, double(kRelief.size() - 2)));
    const double blend = at - static_cast<double>(lower);
    std::array<int, 3> rgb{};
    for (std::size_t c = 0; c < rgb.size(); ++c) {
        const double value = kRelief[lower][c] * (1.0 - blend) + kRelief[lower + 1][c] * blend;
        rgb[c] = std::clamp(static_cast<int>(std::lround(value * light)), 0, 255);
    }
    return qRgb(rgb[0], rgb[1], rgb[2]);
}

// The elevations at the picture's pixels: the cell under each pixel's centre.
std::vector<float> sampled(const TerrainModel& model, int width, int height) {
    std::vector<float> samples(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // With 1000 rows on 480 pixels, pixel 0 takes row 1 (0.5 × 1000 / 480 = 1.04). The product
        // is a double, so it cannot overflow an int, and the cap guards the last row against
        // rounding.
        const auto row =
            std::min(model.height - 1, static_cast<int>((y + 0.5) * model.height / height));
        for (int x = 0; x < width; ++x) {
            const auto column =
                std::min(model.width - 1, static_cast<int>((x + 0.5) * model.width / width));
            samples[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)] =
                model.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(model.width) +
                            static_cast<std::size_t>(column)];
        }
    }
    return samples;
}

// Lambert shading of the slope at each sample, lit from the north-west 45° above the horizon:
// 0 for a face turned away, 1 for one facing the light; a missing neighbour counts as level.
class Hillshade {
  public:
    // Keeps a reference to the samples, which must outlive this object. dx and dy are the
    // distances between samples, not between the model's cells.
    Hillshade(const std::vector<float>& samples, int width, int height, double dx, double dy)
        : m_samples(samples), m_width(width), m_height(height), m_dx(dx), m_dy(dy) {}

    double at(int x, int y) const {
        // The 0 for a missing centre has no effect on the picture, as the caller skips such
        // pixels.
        const double centre = value(x, y, 0.0);
        const double east = value(x + 1, y, centre);
        const double west = value(x - 1, y, centre);
        const double south = value(x, y + 1, centre);
        const double north = value(x, y - 1, centre);
        const double slopeX = (east - west) / (2.0 * m_dx);
        const double slopeY = (south - north) / (2.0 * m_dy);
        // The surface's normal (-slopeX, -slopeY, 1) against the light's direction, y pointing
        // south: the light comes from the north-west, so it points to (-1, -1) in the plane.
        const double lightXY = std::cos(std::numbers::pi / 4.0) / std::numbers::sqrt2;
        const double lightZ = std::sin(std::numbers::pi / 4.0);
        const double normal = std::sqrt(slopeX * slopeX + slopeY * slopeY + 1.0);
        // The light's direction (-0.5, -0.5, 0.707) has length 1, so only the normal needs
        // dividing by its length; the two minus signs cancel out. Level ground gives 0.707, and
        // ground rising 45° towards the south-east gives 1.
        const double lit = (slopeX * lightXY + slopeY * lightXY + lightZ) / normal;
        return std::clamp(lit, 0.0, 1.0);
    }

  private:
    double value(int x, int y, double missing) const {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
            return missing;
        }
        const float sample =
            m_samples[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                      static_cast<std::size_t>(x)];
        return std::isnan(sample) ? missing : sample;
    }

    const std::vector<float>& m_samples;
    int m_width;
    int m_height;
    double m_dx;
    double m_dy;
};

void drawBoundary(QImage& image, const TerrainModel& model) {
    if (model.boundaryRings.empty()) {
        return;
    }
    // Ring points are in cells, so pixels per cell place them: on a model 1280 cells wide, drawn
    // 640 wide, x = 100 lands at 50. The two sides are rounded separately, hence a scale for each.
    const double sx = double(image.width()) / model.width;
    const double sy = double(image.height()) / model.height;
    QPainterPath path;
    for (const std::vector<QPointF>& ring : model.boundaryRings) {
        if (ring.empty()) {
            continue;
        }
        path.moveTo(ring.front().x() * sx, ring.front().y() * sy);
        for (const QPointF& point : ring) {
            path.lineTo(point.x() * sx, point.y() * sy);
        }
        path.closeSubpath();
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 20, 20), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

}  // namespace

QImage terrainPreviewImage(const TerrainModel& model, QSize bounds) {
    // The sampling indexes the cells unchecked, so their number must match the width and height
    // exactly.
    if (model.width <= 0 || model.height <= 0 || bounds.isEmpty() ||
        model.cells.size() != std::size_t(model.width) * std::size_t(model.height)) {
        return {};
    }
    // The 1.0 keeps a small model from being enlarged. A model of 2000 × 1000 in 640 × 480 gets
    // 0.32 and becomes 640 × 320.
    const double scale = std::min(
        {1.0, double(bounds.width()) / model.width, double(bounds.height()) / model.height});
    const int width = std::max(1, static_cast<int>(std::lround(model.width * scale)));
    // A long, narrow model would round to nothing: 10000 × 5 cells at 0.064 give a height of 0.32,
    // raised to 1.
    const int height = std::max(1, static_cast<int>(std::lround(model.height * scale)));
    const std::vector<float> samples = sampled(model, width, height);
    // The spacing grows as cells are left out: 2000 cells of 5 m on 640 pixels lie 15.625 m apart.
    // With the bare cell size, slopes would come out too steep.
    const Hillshade shade(samples, width, height, model.cellWidth * model.width / width,
                          model.cellHeight * model.height / height);
    const double range = double(model.highest) - double(model.lowest);

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float elevation =
                samples[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)];
            if (std::isnan(elevation)) {
                continue;
            }
            // A model of one single elevation has no range to divide by and takes the middle of
            // the colours.
            const double fraction = range > 0.0 ? (elevation - model.lowest) / range : 0.5;
            // Light runs from 0.45 to 1, so that a face in full shadow still shows its colour. The
            // colour is opaque, so it needs no premultiplying for this image format.
            line[x] = reliefColour(fraction, 0.45 + 0.55 * shade.at(x, y));
        }
    }
    drawBoundary(image, model);
    return image;
}

}  // namespace tavmeli
