#include "platform/terrain/GdalErrorCapture.h"

#include <cpl_error.h>
#include <gdal.h>

#include <mutex>

namespace tavmeli {

struct GdalErrorSink {
    static void CPL_STDCALL receive(CPLErr level, CPLErrorNum /*number*/, const char* message) {
        if (level < CE_Failure || message == nullptr) {
            return;
        }
        auto* capture = static_cast<GdalErrorCapture*>(CPLGetErrorHandlerUserData());
        if (capture != nullptr) {
            capture->m_lastFailure = QString::fromUtf8(message).trimmed();
        }
    }
};

GdalErrorCapture::GdalErrorCapture() {
    static std::once_flag registered;
    std::call_once(registered, [] { GDALAllRegister(); });
    // GDAL keeps the stack of handlers per thread: a reading on a worker thread does not see
    // another thread's messages.
    CPLPushErrorHandlerEx(&GdalErrorSink::receive, this);
    CPLErrorReset();
}

GdalErrorCapture::~GdalErrorCapture() {
    CPLPopErrorHandler();
}

QString GdalErrorCapture::reason(const QString& fallback) const {
    return m_lastFailure.isEmpty() ? fallback : m_lastFailure;
}

}  // namespace tavmeli
