#pragma once

#include <string>

#include "helpers/isi_checks.h"
#include "helpers/isi_object.h"

namespace Xev::ServerApi {

// An object's values in wire order, in decimal. Sub-blocks stand in braces after their class's name,
// arrays in brackets, and a question mark stands before a required field that has no value.
std::string Describe(CIsiObject& object);

// A phone's frame from `resource`; `body` starts at the message id.
Bytes Reply(uint8_t resource, const std::string& body);

template <class T>
T Decoded(const std::string& body) {
  T reply;
  reply.SetData(Reply(T::kInfo.server.resource, body));
  return reply;
}

// The values that a reply decodes to, or the error.
template <class T>
std::string Outcome(const std::string& body, T reply = T()) {
  const std::string error = ErrorOf([&] { reply.SetData(Reply(T::kInfo.server.resource, body)); });
  return error.empty() ? Describe(reply) : error;
}

// The bytes that a request or sub-block encodes to, or the error.
std::string Encoded(CIsiObject& object);
inline std::string Encoded(CIsiObject&& object) { return Encoded(object); }

template <class T>
T InVersion(CIsiVersion version, T object = T()) {
  static_cast<CBaseImpl&>(object).SetVersion(version);
  return object;
}

// Starts each test with the servers' current versions as they are after loading.
class ServerTest : public testing::Test {
  void SetUp() override;
};

}  // namespace Xev::ServerApi
