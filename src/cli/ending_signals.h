#pragma once

namespace tamvero {

// SIGINT, SIGTERM and SIGHUP end the program as they would, but first remove the new files
// being written; SIGPIPE is ignored, so that a closed standard output is reported like any
// other failed file. False, with errno, when the system refuses a handler.
bool HandleEndingSignals();

}  // namespace tamvero
