#pragma once

enum class ByteOrder { kBigEndian, kLittleEndian };
