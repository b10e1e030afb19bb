#include "cli/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace korvan {

StandardDescriptors hold_closed_standard_descriptors() {
  StandardDescriptors descriptors;
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number: this one, as the ones below it are open.
    const int held = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (held != descriptor && held >= 0) ::close(held);
    if (descriptor == STDOUT_FILENO) descriptors.stdout_was_closed = true;
  }
  return descriptors;
}

}  // namespace korvan
