// libFuzzer target over answer reading, comparison text and display text.
#include "numbers_entry.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>

// The program runs under the desktop's locale (Qt adopts it at start-up); so does the fuzzer.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    std::setlocale(LC_ALL, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString broke = fuzzNumbers(data, size);
    if (!broke.isEmpty()) {
        std::fprintf(stderr, "property broken: %s\n", qPrintable(broke));
        std::abort();
    }
    return 0;
}
