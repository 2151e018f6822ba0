#pragma once

namespace tamvero {

// tamvero-convert as a whole: gives the exit status.
int RunConverter(int argc, char** argv);

}  // namespace tamvero
