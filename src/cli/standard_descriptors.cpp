#include "cli/standard_descriptors.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace korvan {

StandardDescriptors hold_closed_standard_descriptors() {
  StandardDescriptors descriptors;
#ifndef _WIN32
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number: this one, as the ones below it are open.
    const int held = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (held != descriptor && held >= 0) ::close(held);
    if (descriptor == STDOUT_FILENO) descriptors.stdout_was_closed = true;
  }
#endif
  return descriptors;
}

}  // namespace korvan
