// Drives the entry machine with the fuzzer's bytes: a field with properties and a value
// from the first bytes, then keys, clicks, focus changes, clipboard requests, outside
// texts, values and property changes. Any broken rule of the field aborts.
#include "EntryDriver.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pellox::ByteReader in(data, size);
    pellox::EntryDriver driver(in);
    while (true) {
        if (const auto broken = driver.Violation()) {
            std::fprintf(stderr, "%s\n%s\n", broken->c_str(), driver.State().c_str());
            std::abort();
        }
        if (!driver.Step(in)) {
            return 0;
        }
    }
}
