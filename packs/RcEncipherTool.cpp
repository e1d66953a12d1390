// Build tool: enciphers a plain file with clsRC under the resource pack's key,
// giving the bytes that JyxRes carries as a "CRC-" resource and deciphers when
// asked for it.  Usage: JyxRcEncipher <plain file> <enciphered file>
#include <cstdio>
#include <exception>

#include "packs/ClsRC.h"
#include "packs/PackProtocol.h"
#include "platform/runtime/Files.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <plain file> <enciphered file>\n", argv[0]);
    return 2;
  }
  try {
    jyx::clsRC cipher;
    cipher.DFile(argv[1], argv[2], std::string(jyx::kResourceKey));
    if (platform::FileLength(argv[2]) != platform::FileLength(argv[1])) {
      std::fprintf(stderr, "%s: could not be written whole\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
