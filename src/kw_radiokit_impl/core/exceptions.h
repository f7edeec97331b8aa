#pragma once

#include <windows.h>

#include <exception>
#include <source_location>
#include <string>
#include <utility>

#include "portable/insert.h"

// The place of a check.
using Origin = std::source_location;

// For example "feature_haltxcontrol\haltxcontrol(42) : Warning: ".
std::string OriginText(const Origin& origin);

namespace Xev {

class CException : public std::exception {
 public:
  explicit CException(std::string origin) : origin_(std::move(origin)) {}

  const char* what() const noexcept override { return origin_.c_str(); }
  std::string GetText() const { return origin_; }

 private:
  std::string origin_;
};

// A failure that needs no report: it has had one, or is meant to go without.
class CHrException : public CException {
 public:
  CHrException(std::string origin, HRESULT code) : CException(std::move(origin)), code_(code) {}

  HRESULT GetHResult() const { return code_; }

 private:
  HRESULT code_;
};

class CQueryInterfaceException : public CHrException {
 public:
  CQueryInterfaceException(std::string origin, REFIID iid, HRESULT code)
      : CHrException(std::move(origin), code), iid_(iid) {}

  const IID& GetInterfaceId() const { return iid_; }

 private:
  IID iid_;
};

// A failure that the barrier has yet to report.
class CHrUnhandledException : public CException {
 public:
  CHrUnhandledException(std::string origin, HRESULT code, Inserts inserts = {})
      : CException(std::move(origin)), code_(code), inserts_(std::move(inserts)) {}

  HRESULT GetHResult() const { return code_; }
  const Inserts& GetInserts() const { return inserts_; }

 private:
  HRESULT code_;
  Inserts inserts_;
};

// A failure that the operation which found it has reported already, inside its own trace records. Barriers
// pass its code on; unlike a callee's failure, it is no Xev::CHrException, so CatchFailure leaves it alone.
class CHrReportedException : public CException {
 public:
  CHrReportedException(std::string origin, HRESULT code) : CException(std::move(origin)), code_(code) {}

  HRESULT GetHResult() const { return code_; }

 private:
  HRESULT code_;
};

}  // namespace Xev
