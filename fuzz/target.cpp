// libFuzzer's way into one entry, which FUZZ_TARGET names.
#include <cstddef>
#include <cstdint>

#include "entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    omb::fuzz::FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
