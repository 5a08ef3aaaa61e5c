#pragma once

#include <QString>

namespace tavmeli {

// While alive, GDAL's messages on this thread go here instead of standard error, and the last
// failure's text is kept as the reason to show the user. Registers GDAL's drivers once.
class GdalErrorCapture {
  public:
    GdalErrorCapture();
    ~GdalErrorCapture();
    GdalErrorCapture(const GdalErrorCapture&) = delete;
    GdalErrorCapture& operator=(const GdalErrorCapture&) = delete;
    GdalErrorCapture(GdalErrorCapture&&) = delete;
    GdalErrorCapture& operator=(GdalErrorCapture&&) = delete;

    // GDAL's own words for the last failure, or `fallback` when it gave none.
    QString reason(const QString& fallback) const;

  private:
    QString m_lastFailure;
    friend struct GdalErrorSink;
};

}  // namespace tavmeli
