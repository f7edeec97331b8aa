#pragma once

#include <windows.h>

#include <string>
#include <string_view>

std::wstring Widen(std::string_view text, UINT codePage = CP_THREAD_ACP);
std::string Narrow(std::wstring_view text, UINT codePage = CP_THREAD_ACP);
