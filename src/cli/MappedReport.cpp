#include "cli/MappedReport.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/FileArguments.h"

namespace tavmeli::cli {
namespace {

// Reports are read up to the same size as any file.
constexpr long long kLargestMappedReport = 2LL << 30;

}  // namespace

MappedReport::MappedReport(const std::string& name) {
    if (isStandardStream(name)) {
        return;
    }
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        info.st_size <= kLargestMappedReport) {
        void* data =
            ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) {
            m_data = data;
            m_size = static_cast<std::size_t>(info.st_size);
            // Read from start to end, by several threads at once.
            ::madvise(m_data, m_size, MADV_WILLNEED);
        }
    }
    ::close(fd);
}

MappedReport::~MappedReport() {
    if (m_data != nullptr) {
        ::munmap(m_data, m_size);
    }
}

}  // namespace tavmeli::cli
