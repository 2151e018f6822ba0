#pragma once

namespace tamvero {

// The temporary files being written, so that a signal handler can remove them before the
// process ends. Each path must stay valid while it is registered.
void RegisterTemporary(const char* path);
void ForgetTemporary(const char* path);

// Removes every registered temporary file. Async-signal-safe.
void RemoveTemporaries();

}  // namespace tamvero
