#pragma once
// A caller may start korvan-cli with stdin, stdout or stderr closed
// (`2>&-`). The next file the program opens would then take that number, and
// text meant for stderr would land in it: a batch row's message inside the
// results file being spooled. Each closed one is held by /dev/null instead.

namespace korvan {

struct StandardDescriptors {
  bool stdout_was_closed = false;  // its writes must still fail, as they would have
};

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. Call it
// first in main, before anything is opened.
StandardDescriptors hold_closed_standard_descriptors();

}  // namespace korvan
