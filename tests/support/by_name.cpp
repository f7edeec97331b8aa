#include "support/by_name.h"

#include <algorithm>

namespace support {
namespace {

Invoked Invoke(IDispatch& object, std::wstring name, WORD flags, std::vector<com::Variant> arguments) {
  Invoked invoked;
  DISPID id = DISPID_UNKNOWN;
  wchar_t* names = name.data();
  invoked.result = object.GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(invoked.result)) return invoked;

  std::reverse(arguments.begin(), arguments.end());
  DISPID valueId = DISPID_PROPERTYPUT;
  const bool put = flags == DISPATCH_PROPERTYPUT;
  DISPPARAMS parameters{arguments.data(), put ? &valueId : nullptr, static_cast<UINT>(arguments.size()), put};
  EXCEPINFO exception{};
  invoked.result = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, &invoked.value,
                                 &exception, nullptr);
  if (invoked.result != DISP_E_EXCEPTION) return invoked;

  invoked.result = exception.scode;
  // Wine leaves the description with the thread.
  invoked.description =
      exception.bstrDescription ? ToText(com::Bstr::ViewOf(exception.bstrDescription)) : ErrorDescription();
  for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile})
    SysFreeString(text);
  return invoked;
}

}  // namespace

Invoked CallByName(Subject<IDispatch> object, std::wstring name, std::vector<com::Variant> arguments) {
  return Invoke(*object.object, std::move(name), DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                std::move(arguments));
}

Invoked PutByName(Subject<IDispatch> object, std::wstring name, std::vector<com::Variant> arguments) {
  return Invoke(*object.object, std::move(name), DISPATCH_PROPERTYPUT, std::move(arguments));
}

}  // namespace support
