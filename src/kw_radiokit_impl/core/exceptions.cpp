#include "kw_radiokit_impl/core/exceptions.h"

#include <algorithm>
#include <string_view>

std::string OriginText(const Origin& origin) {
  constexpr std::string_view kComponentFolder = "kw_radiokit_impl/";
  std::string_view file = origin.file_name();  // the build makes it relative to src/
  if (file.starts_with(kComponentFolder)) file.remove_prefix(kComponentFolder.size());
  std::string path(file.substr(0, file.rfind('.')));
  std::ranges::replace(path, '/', '\\');
  return path + "(" + std::to_string(origin.line()) + ") : Warning: ";
}
