/*
 * Flushes the C++ and C output streams, then on Windows ends the process at once; elsewhere
 * returns code.
 */
#include "platform/ProcessEnd.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#endif

int EndProcess(int code) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
#ifdef _WIN32
  ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(code));
#endif
  return code;
}
