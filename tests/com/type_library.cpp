#include "com/dual.h"

// These tests borrow interfaces from the product's type library.
const com::TypeLibraryId com::kTypeLibrary = {
    {0x94772645, 0xAC35, 0x4A1B, {0x83, 0xE6, 0xD2, 0xEC, 0x7C, 0x2E, 0x62, 0xDF}}, 1, 0};
