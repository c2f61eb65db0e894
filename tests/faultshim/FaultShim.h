#pragma once
// Failures of the file system on demand, without root and without a real
// full disk: a small shared library that stands in front of the C
// library's file calls (open, write, fsync, link, rename, access, ...) and
// fails the ones that touch one folder.
//
// Link it into a test program (it then comes before the C library in the
// symbol search order) or load it with LD_PRELOAD. Everything outside the
// armed folder, and everything while nothing is armed, passes straight on.
#ifdef __cplusplus
extern "C" {
#endif

// Forgets every armed failure and the folder.
void FaultShimReset(void);
// The folder whose files are touched: the folder itself, the files in it
// and the open files whose names lie in it (an unnamed temporary file
// included). Resolved to its real path when armed.
void FaultShimArm(const char* folder);

// Creating or opening a file for writing in the folder fails with `error`.
void FaultShimFailCreate(int error);
// Writes to files in the folder succeed for the first `bytes` bytes in all,
// then fail with `error`; a write that crosses the limit writes the part
// that fits, as a filling disk does.
void FaultShimFailWritesAfter(long long bytes, int error);
// fsync and fdatasync of a file in the folder fail with `error`.
void FaultShimFailSync(int error);
// link and linkat into the folder fail with `error`.
void FaultShimFailLink(int error);
// rename, renameat and renameat2 into or inside the folder fail with `error`.
void FaultShimFailRename(int error);
// access, faccessat and euidaccess asking for write permission on a file
// in the folder fail with `error`: what an ordinary user meets on a
// read-only file even when the test runs as root.
void FaultShimDenyWriteAccess(int error);

// How many calls have been failed since the last reset.
int FaultShimFailures(void);

#ifdef __cplusplus
}
#endif
