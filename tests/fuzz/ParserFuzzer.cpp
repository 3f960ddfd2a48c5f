#include <tests/fuzz/ParserProperties.h>

#include <cstddef>
#include <cstdint>

// A property that does not hold ends the process, and libFuzzer keeps the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Dovu::BusinessRules::Taxation::CheckParserProperties({data, data + size});
    return 0;
}
