#pragma once

#include <QList>
#include <cstdint>

// The program's one source of random draws. Model code takes a Random& so that
// tests can pass a seeded or scripted source and replay exact draws.
class Random {
public:
    virtual ~Random() = default;
    // A fresh uniform draw in [0, 1) with 24 random bits, so it is exact as a float.
    virtual float rnd() = 0;
    // Mixes the clock into the state; called at the start of clicks and procedures.
    virtual void reseed() = 0;
};

// xoshiro128** over a 128-bit state; deterministic unless reseeded.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed = 1);
    float rnd() override;
    // A seeded source ignores the clock, so a test sees the same sequence every run.
    void reseed() override {}

protected:
    void mix(std::uint64_t entropy);
    std::uint32_t next();

private:
    std::uint32_t s[4];
};

// The program-wide source: a reseed mixes the clock into the existing state,
// so two reseeds within one clock tick still give different sequences.
class ClockRandom final : public SeededRandom {
public:
    ClockRandom();
    void reseed() override;
};

// Plays back a list of draws, then continues from a seeded source; reseeds do nothing.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(QList<float> draws, std::uint64_t seed = 1);
    float rnd() override;
    void reseed() override {}
    // How many scripted draws are still waiting.
    qsizetype remaining() const { return draws_.size() - pos_; }

private:
    QList<float> draws_;
    qsizetype pos_ = 0;
    SeededRandom rest_;
};

// The source every screen uses; tests may install their own (nullptr restores the default).
Random &programRandom();
void setProgramRandom(Random *source);
