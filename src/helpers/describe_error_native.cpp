#include "helpers/exception.h"

namespace Xev::ServerApi {

// Message-text libraries exist on Windows only.
std::string DescribeError(int32_t, const Inserts&) { return "No error description available"; }

}  // namespace Xev::ServerApi
