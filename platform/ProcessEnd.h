#pragma once
// The last line of every program's main(): ends the process with `code`
// once everything of the program's own is done (the QApplication gone, its
// files written and closed).

// On Linux this returns `code` for main() to return. On Windows it flushes
// the standard streams and ends the process there, without the DLLs'
// teardown: the MinGW C++ runtime's teardown (libstdc++-6.dll, then
// libwinpthread-1.dll) can wait forever on a lock once Qt's pool threads
// have run (a worker reading 結果, an image scaled in parallel), and a
// program that never exits keeps its window's files and the installer
// waiting. Nothing of the program's is left to do by then.
int EndProcess(int code);
