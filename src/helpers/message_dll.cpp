#include "helpers/message_dll.h"

#include <ole2.h>

#include "com/error_info.h"
#include "kw_radiokit_impl/core/message_text.h"
#include "kw_radiokit_impl/core/paths.h"
#include "kw_radiokit_impl/core/registry.h"
#include "kw_radiokit_impl/core/text.h"

namespace Xev::ServerApi {

com::UniqueModule LoadMessageDll() {
  constexpr char kName[] = "kw_server_msg.dll";
  if (auto beside = LoadAsData(OwnFolder() + kName)) return beside;
  if (auto searched = LoadAsData(kName)) return searched;
  const MachineString path = ReadMachineString("Software\\Movra\\XEV\\XEV Server API", "Message DLL");
  return path.type == REG_SZ ? LoadAsData(path.text) : nullptr;
}

std::string DescribeError(int32_t code, const Inserts& inserts) {
  const com::UniqueModule library = LoadMessageDll();
  if (!library) return "No error description available";
  return FormatMessageText(MessageSource::kModule, library.get(), code, inserts)
      .value_or("Unable to format error description");
}

}  // namespace Xev::ServerApi

void SetErrorInfoFromServerApiException(const Xev::ServerApi::CException& exception) {
  const std::wstring source = Widen(exception.GetLocation(), CP_ACP);
  if (FAILED(com::SetErrorDescription(Widen(exception.GetDescription(), CP_ACP), source.c_str()))) {
    OutputDebugStringA("Warning: Unable to set COM error information object\n");
    SetErrorInfo(0, nullptr);
  }
}

HRESULT ReportServerApiException(IDLogInterface* log, const Xev::ServerApi::CException& exception) {
  WriteLog(log, kErrorLevel,
           [&] { return CLogEntry::Error(exception.GetCode(), exception.GetDescription()); });
  SetErrorInfoFromServerApiException(exception);
  return exception.GetCode();
}
