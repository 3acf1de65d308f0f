/*
 * Points standard error at /dev/null for the object's lifetime and then restores it from a
 * duplicate; if none can be made, it changes nothing.
 */
#include "platform/posix/MutedStandardError.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

MutedStandardError::MutedStandardError() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (original_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

MutedStandardError::~MutedStandardError() {
  if (original_ < 0) return;
  dup2(original_, STDERR_FILENO);
  close(original_);
}

}  // namespace platform
