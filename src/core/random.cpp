/*
 * Random sources built on one 128-bit state: mix stirs new entropy into it, next steps it, and rnd
 * scales a step into [0, 1). The clock source feeds the time to mix on each reseed, the scripted
 * source replays its list before drawing from its own seeded source, and programRandom returns
 * whichever source is installed, else a clock source built on first use.
 */
#include "random.h"

#include <chrono>

namespace {

std::uint64_t splitmix64(std::uint64_t &x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

} // namespace

SeededRandom::SeededRandom(std::uint64_t seed) : s{0, 0, 0, 0} {
    mix(seed);
}

void SeededRandom::mix(std::uint64_t entropy) {
    // Fold the old state into the new one, so nothing is ever reset to a repeatable start.
    std::uint64_t x = entropy ^ (std::uint64_t(s[0]) << 32 | s[1]) ^
                      ((std::uint64_t(s[2]) << 32 | s[3]) * 0x9E3779B97F4A7C15ull);
    // Each call advances x, so two calls give two different 64-bit words to fill the four state
    // words.
    const std::uint64_t a = splitmix64(x);
    const std::uint64_t b = splitmix64(x);
    s[0] = std::uint32_t(a);
    s[1] = std::uint32_t(a >> 32);
    s[2] = std::uint32_t(b);
    s[3] = std::uint32_t(b >> 32);
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1; // the all-zero state would only ever give zeros
}

std::uint32_t SeededRandom::next() {
    const std::uint32_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
}

float SeededRandom::rnd() {
    return float(next() >> 8) * (1.0f / 16777216.0f);
}

ClockRandom::ClockRandom() {
    reseed();
}

void ClockRandom::reseed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    mix(std::uint64_t(now));
}

ScriptedRandom::ScriptedRandom(QList<float> draws, std::uint64_t seed)
    : draws_(std::move(draws)), rest_(seed) {}

float ScriptedRandom::rnd() {
    return pos_ < draws_.size() ? draws_[pos_++] : rest_.rnd();
}

namespace {
// Stored as given, not owned: an installed source must outlive its use, or be replaced by nullptr
// first.
Random *installed = nullptr;
}

Random &programRandom() {
    static ClockRandom program;
    return installed ? *installed : program;
}

void setProgramRandom(Random *source) {
    installed = source;
}
