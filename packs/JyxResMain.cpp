// JyxRes, the resource pack: writes the resources named in ResSel.qzv as files
// into its own folder (deciphering the enciphered ones) and ends. No window.
#include "packs/PackServer.h"
#include "platform/runtime/Files.h"

int main() {
  try {
    jyx::ServeResourceRequest(platform::ProgramFolder());
  } catch (const std::exception&) {
    return 1;  // the calendar finds no produced file and carries on
  }
  return 0;
}
