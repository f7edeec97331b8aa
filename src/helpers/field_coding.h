#pragma once

#include <string>

#include "helpers/field_visitor.h"

// Runs a class's layout against the encoder or the decoder.
namespace Xev::ServerApi {

class CDecoder;
class CEncoder;
class CIsiObject;

// `method` is named in the error for a required field that has no value.
void CheckRequiredFields(CIsiObject& object, const std::string& method);
void WriteFields(CIsiObject& object, CEncoder& encoder);

// Required fields count as present only when all fields were read.
void ReadFields(CIsiObject& object, CDecoder& decoder);
// Decodes the element at the decoder's position, in the decoder's version, and moves past it.
void ReadElement(CElementBase& element, CDecoder& decoder);
// The same; the element is present at once, whatever follows it.
void ReadEmbedded(Embedded embedded, CDecoder& decoder);

}  // namespace Xev::ServerApi
