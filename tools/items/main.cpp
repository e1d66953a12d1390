// items_gen LISTS_FOLDER OUTPUT... : writes Items.qzv, built from the list
// sources, to every OUTPUT path (the plain resource and the copy that the
// pack's build enciphers).
#include <cstdio>

#include "platform/runtime/Files.h"
#include "tools/items/ItemsGenerator.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: items_gen LISTS_FOLDER OUTPUT...\n");
    return 2;
  }
  const auto generated = jyx::itemsgen::GenerateItemsFile(argv[1]);
  if (!generated.error.empty()) {
    std::fprintf(stderr, "items_gen: %s\n", generated.error.c_str());
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    if (!platform::WriteAllBytes(argv[i], generated.bytes)) {
      std::fprintf(stderr, "items_gen: cannot write %s\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
