// Starting the other programs of the program folder, and opening web pages.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// How a program run went: it ended by itself with success (exit status 0);
// it is not in the program folder; it is there but could not be started
// (not executable, an empty file, not a program of this system); it
// started but ended abnormally (a crash, a signal, a non-zero exit status);
// it did not end in time and was killed.
enum class RunResult { Finished, NotFound, NotStarted, Failed, TimedOut };

// Starts a program of the program folder and waits until it has ended, at
// most timeoutMs; a program that does not end in time is killed, so a hung
// pack never hangs the calendar. Window events are not run while waiting.
RunResult RunProgramAndWait(std::string_view programName, int timeoutMs = 30000);
// Starts a program of the program folder without waiting.
bool StartProgram(std::string_view programName);
// Opens an address in the default browser.
bool OpenWebAddress(std::string_view address);
// While set, OpenWebAddress opens nothing and returns what the answerer
// says (a test sees the address asked for); nullptr restores the browser.
using WebAddressAnswerer = std::function<bool(std::string_view address)>;
void SetWebAddressAnswerer(WebAddressAnswerer answerer);

}  // namespace platform
