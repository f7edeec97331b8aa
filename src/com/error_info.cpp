#include "com/error_info.h"

#include "com/bstr.h"
#include "com/ptr.h"

namespace com {

HRESULT SetErrorDescription(const std::wstring& description, const wchar_t* source) noexcept {
  Ptr<ICreateErrorInfo> builder;
  HRESULT result = CreateErrorInfo(builder.Put());
  if (SUCCEEDED(result)) result = builder->SetDescription(const_cast<LPOLESTR>(description.c_str()));
  if (SUCCEEDED(result) && source) result = builder->SetSource(const_cast<LPOLESTR>(source));
  if (FAILED(result)) return result;
  const auto info = builder.As<IErrorInfo>();
  return info ? SetErrorInfo(0, info.Get()) : E_NOINTERFACE;
}

std::wstring TakeErrorDescription() {
  Ptr<IErrorInfo> info;
  Bstr description;
  if (GetErrorInfo(0, info.Put()) == S_OK) info->GetDescription(description.Put());
  return std::wstring(description.View());
}

void ClearErrorInfo() noexcept { SetErrorInfo(0, nullptr); }

}  // namespace com
