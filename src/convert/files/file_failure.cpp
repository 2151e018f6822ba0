#include "convert/files/file_failure.h"

#include <cstring>

namespace tamvero {

std::string SystemReason(int error) {
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not live in the buffer.
    return ::strerror_r(error, buffer, sizeof buffer);
}

}  // namespace tamvero
