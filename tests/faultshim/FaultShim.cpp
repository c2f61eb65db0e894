// The interposed calls. Each looks up the C library's own function with
// dlsym(RTLD_NEXT), decides from the armed state whether to fail, and
// otherwise passes the call on unchanged.
#include "FaultShim.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <stdio.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Interposes the C library's open, write, fsync, link, rename and access families so that a test
// can make calls touching one folder fail with a chosen errno. The FaultShim* functions fill one
// Armed record under a mutex. Each interposed call turns its path or descriptor into a full path
// and asks ErrorFor, or for write the byte budget, whether the path lies in the armed folder. It
// then either sets errno and returns -1 through Fail, or forwards to the next definition found by
// dlsym(RTLD_NEXT). The atomic armed flag lets calls skip the lock while nothing is armed, and
// failures counts refused calls until FaultShimFailures is read or FaultShimReset clears it.
struct Armed {
  // Stored as realpath's result when it resolves, so it compares equal with the descriptor targets
  // FdPath reads from /proc.
  std::string folder;  // empty: nothing is armed
  // Each error field holds an errno value; 0 leaves that family of calls passing even inside the
  // armed folder.
  int createError = 0;
  // Total bytes allowed into files in the folder since FaultShimFailWritesAfter.
  long long writeLimit = -1;  // -1: writes never fail
  int writeError = 0;
  // Bytes the real write reported for files in the folder; write compares writeLimit - written
  // with each request.
  long long written = 0;
  int syncError = 0;
  int linkError = 0;
  int renameError = 0;
  int accessError = 0;
};

// Function-local statics are built on first call, so they don't depend on the order in which
// globals of different shared objects are initialised.
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
Armed& State() {
  static Armed state;
  return state;
}
// Read without the lock on each call; while false the checks return early and the call goes
// straight on.
std::atomic<bool> armed{false};
// Counts calls refused through Fail; FaultShimFailures reports it.
std::atomic<int> failures{0};

// Finds the next definition of name after this library in symbol search order, cast to the
// caller's pointer type; callers keep it in a function-local static so each wrapper looks up once.
template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Matches whole path components: with folder /t/x, both /t/x and /t/x/a.txt match but /t/xy does
// not; an empty folder matches nothing.
bool InFolder(const std::string& folder, const std::string& path) {
  if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return false;
  return path.size() == folder.size() || path[folder.size()] == '/';
}

// Reads the /proc/self/fd symlink of an open descriptor; readlink doesn't terminate the text, so n
// sets the length. A failed or empty read gives an empty string, which never lies in the folder.
std::string FdPath(int fd) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[PATH_MAX];
  const ssize_t n = readlink(link, target, sizeof target - 1);
  return n > 0 ? std::string(target, size_t(n)) : std::string();
}

// The absolute path named by (dirfd, path); ".." and "." are not folded,
// which is enough for the paths the program builds.
std::string FullPath(int dirfd, const char* path) {
  // A null path yields an empty string, which matches no folder.
  if (path == nullptr) return {};
  if (path[0] == '/') return path;
  std::string base;
  if (dirfd == AT_FDCWD) {
    char cwd[PATH_MAX];
    // If the working directory can't be read, the relative path comes back unchanged and so can't
    // match the absolute folder.
    if (getcwd(cwd, sizeof cwd) == nullptr) return path;
    base = cwd;
  } else {
    base = FdPath(dirfd);
  }
  // Example: working directory /tmp/h and path 結果/a.txt give /tmp/h/結果/a.txt.
  return base + '/' + path;
}

// The error to fail a call with, or 0 to let it pass.
int ErrorFor(int Armed::*error, const std::string& path) {
  // Unlocked fast path while nothing is armed.
  if (!armed.load()) return 0;
  std::lock_guard<std::mutex> hold(Lock());
  const Armed& s = State();
  // error points at one Armed field, so this one helper serves create, sync, link, rename and
  // access.
  if (s.*error == 0 || !InFolder(s.folder, path)) return 0;
  return s.*error;
}

// Sets errno and returns -1, the failure convention of the calls interposed here.
int Fail(int error) {
  ++failures;
  errno = error;
  return -1;
}

// Any access mode other than read-only, or O_CREAT, or O_TMPFILE counts as writing. O_TMPFILE is
// compared whole because it includes the O_DIRECTORY bit, which a plain directory open also sets.
bool OpensForWriting(int flags) {
  return (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

// The flags for which the caller passes a third, mode argument, with the same O_TMPFILE rule as
// above.
bool TakesMode(int flags) { return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE; }

using OpenAtFn = int (*)(int, const char*, int, ...);

// Only opens for writing are refused, so files in the armed folder can still be read.
int OpenAt(const char* name, int dirfd, const char* path, int flags, mode_t mode) {
  if (OpensForWriting(flags))
    if (const int error = ErrorFor(&Armed::createError, FullPath(dirfd, path))) return Fail(error);
  static const auto next = Next<OpenAtFn>(name);
  return next(dirfd, path, flags, mode);
}

// open and open64 share this path; both symbols are resolved once and name picks the one that gets
// the call.
int Open(const char* name, const char* path, int flags, mode_t mode) {
  if (OpensForWriting(flags))
    if (const int error = ErrorFor(&Armed::createError, FullPath(AT_FDCWD, path))) return Fail(error);
  using OpenFn = int (*)(const char*, int, ...);
  static const auto next64 = Next<OpenFn>("open64");
  static const auto next = Next<OpenFn>("open");
  return (std::strcmp(name, "open64") == 0 ? next64 : next)(path, flags, mode);
}

// Reads the variadic mode only when flags say it was passed, and reads it as int, the promoted
// type of a variadic argument.
mode_t ModeArg(int flags, va_list args) { return TakesMode(flags) ? mode_t(va_arg(args, int)) : 0; }

// The descriptor's path decides; fsync and fdatasync share one error.
int Sync(const char* name, int fd) {
  if (const int error = ErrorFor(&Armed::syncError, FdPath(fd))) return Fail(error);
  static const auto fsyncNext = Next<int (*)(int)>("fsync");
  static const auto fdatasyncNext = Next<int (*)(int)>("fdatasync");
  return (std::strcmp(name, "fsync") == 0 ? fsyncNext : fdatasyncNext)(fd);
}

// Only requests that include W_OK can fail; R_OK, X_OK and F_OK checks pass through.
int CheckAccess(const std::string& path, int how) {
  if (!(how & W_OK)) return 0;
  return ErrorFor(&Armed::accessError, path);
}

}  // namespace

extern "C" {

// Restoring the default record empties folder and sets writeLimit back to -1.
void FaultShimReset(void) {
  std::lock_guard<std::mutex> hold(Lock());
  State() = Armed{};
  armed = false;
  failures = 0;
}

// realpath resolves symlinks so the folder compares with what /proc reports; if it fails, e.g. for
// a folder not yet made, the given text is kept. With a null buffer realpath allocates its result,
// hence the free.
void FaultShimArm(const char* folder) {
  std::lock_guard<std::mutex> hold(Lock());
  char* real = realpath(folder, nullptr);
  State().folder = real ? real : folder;
  std::free(real);
  // Arming alone fails nothing: each family also needs its own error set, before or after this
  // call.
  armed = true;
}

void FaultShimFailCreate(int error) {
  std::lock_guard<std::mutex> hold(Lock());
  State().createError = error;
}

// Resets written so the budget counts from here; bytes 0 with a non-zero error fails the first
// write in the folder, and negative bytes turn the limit off.
void FaultShimFailWritesAfter(long long bytes, int error) {
  std::lock_guard<std::mutex> hold(Lock());
  State().writeLimit = bytes;
  State().writeError = error;
  State().written = 0;
}

void FaultShimFailSync(int error) {
  std::lock_guard<std::mutex> hold(Lock());
  State().syncError = error;
}

void FaultShimFailLink(int error) {
  std::lock_guard<std::mutex> hold(Lock());
  State().linkError = error;
}

void FaultShimFailRename(int error) {
  std::lock_guard<std::mutex> hold(Lock());
  State().renameError = error;
}

void FaultShimDenyWriteAccess(int error) {
  std::lock_guard<std::mutex> hold(Lock());
  State().accessError = error;
}

int FaultShimFailures(void) { return failures.load(); }

// --- the interposed calls -----------------------------------------------------

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArg(flags, args);
  va_end(args);
  return Open("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArg(flags, args);
  va_end(args);
  return Open("open64", path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArg(flags, args);
  va_end(args);
  return OpenAt("openat", dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeArg(flags, args);
  va_end(args);
  return OpenAt("openat64", dirfd, path, flags, mode);
}

// Resolved before the armed check because an unarmed write also needs it.
ssize_t write(int fd, const void* data, size_t size) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (!armed.load()) return next(fd, data, size);
  size_t allowed = size;
  int error = 0;
  {
    std::lock_guard<std::mutex> hold(Lock());
    Armed& s = State();
    // Only non-empty writes to descriptors named inside the folder count against a set limit.
    if (s.writeLimit >= 0 && size > 0 && InFolder(s.folder, FdPath(fd))) {
      // Example: limit 100, written 90, size 30 gives room 10, so 10 bytes go through; once
      // written reaches 100, room is 0 and the next write fails at once.
      const long long room = s.writeLimit - s.written;
      if (room < (long long)size) {
        allowed = room > 0 ? size_t(room) : 0;
        error = s.writeError;
      }
    }
  }
  // A write that crosses the limit is not failed; it returns the short count, and only a write
  // with no room left gets the error.
  if (error && allowed == 0) return Fail(error);
  const ssize_t done = next(fd, data, allowed);
  // Only bytes the real write reports are counted, and the folder is checked again under a second
  // lock.
  if (done > 0) {
    std::lock_guard<std::mutex> hold(Lock());
    if (InFolder(State().folder, FdPath(fd))) State().written += done;
  }
  return done;
}

int fsync(int fd) { return Sync("fsync", fd); }
int fdatasync(int fd) { return Sync("fdatasync", fd); }

// Decided by the destination only: a new name inside the folder is refused, linking out of it
// passes.
int link(const char* from, const char* to) {
  if (const int error = ErrorFor(&Armed::linkError, FullPath(AT_FDCWD, to))) return Fail(error);
  static const auto next = Next<int (*)(const char*, const char*)>("link");
  return next(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  // The destination is resolved against toDir, not the source's directory.
  if (const int error = ErrorFor(&Armed::linkError, FullPath(toDir, to))) return Fail(error);
  static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
  return next(fromDir, from, toDir, to, flags);
}

int rename(const char* from, const char* to) {
  // As with link, only a destination inside the folder is refused; renaming out of it passes.
  if (const int error = ErrorFor(&Armed::renameError, FullPath(AT_FDCWD, to))) return Fail(error);
  static const auto next = Next<int (*)(const char*, const char*)>("rename");
  return next(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  if (const int error = ErrorFor(&Armed::renameError, FullPath(toDir, to))) return Fail(error);
  static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
  return next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  if (const int error = ErrorFor(&Armed::renameError, FullPath(toDir, to))) return Fail(error);
  static const auto next =
      Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  return next(fromDir, from, toDir, to, flags);
}

int access(const char* path, int how) {
  // Relative paths are resolved against the working directory.
  if (const int error = CheckAccess(FullPath(AT_FDCWD, path), how)) return Fail(error);
  static const auto next = Next<int (*)(const char*, int)>("access");
  return next(path, how);
}

int euidaccess(const char* path, int how) {
  if (const int error = CheckAccess(FullPath(AT_FDCWD, path), how)) return Fail(error);
  static const auto next = Next<int (*)(const char*, int)>("euidaccess");
  return next(path, how);
}

int faccessat(int dirfd, const char* path, int how, int flags) {
  // flags are forwarded but play no part in the decision.
  if (const int error = CheckAccess(FullPath(dirfd, path), how)) return Fail(error);
  static const auto next = Next<int (*)(int, const char*, int, int)>("faccessat");
  return next(dirfd, path, how, flags);
}

}  // extern "C"
