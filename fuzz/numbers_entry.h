#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// One fuzz input through the answer reading and the two number texts. Returns an
// empty string when every property holds, otherwise what broke. The fuzzer and
// the replay test call the same function.
QString fuzzNumbers(const std::uint8_t *data, std::size_t size);
