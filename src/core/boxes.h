#pragma once

#include <initializer_list>

// Answer boxes, typed by figure. Each figure declares its boxes once, as an enum `Box` in
// on-screen order with a `boxName(Box)` beside it that gives the box's object name; a set
// and a pattern of boxes then take only that figure's boxes.

// A set of one figure's boxes, one bit per box.
template <typename Box> class BoxSet {
public:
    constexpr BoxSet() = default;
    constexpr BoxSet(std::initializer_list<Box> boxes) {
        for (Box b : boxes)
            bits_ |= bit(b);
    }
    // The first `count` boxes of the enum: all of a figure's boxes.
    static constexpr BoxSet first(int count) {
        BoxSet set;
        set.bits_ = (1u << count) - 1;
        return set;
    }

    constexpr bool contains(Box b) const { return (bits_ & bit(b)) != 0; }
    constexpr bool isEmpty() const { return bits_ == 0; }
    constexpr BoxSet operator|(BoxSet other) const { return fromBits(bits_ | other.bits_); }
    constexpr BoxSet operator&(BoxSet other) const { return fromBits(bits_ & other.bits_); }
    // The boxes of this set that are not in `other`.
    constexpr BoxSet operator-(BoxSet other) const { return fromBits(bits_ & ~other.bits_); }
    constexpr bool operator==(const BoxSet &) const = default;

private:
    static constexpr unsigned bit(Box b) { return 1u << unsigned(b); }
    static constexpr BoxSet fromBits(unsigned bits) {
        BoxSet set;
        set.bits_ = bits;
        return set;
    }
    unsigned bits_ = 0;
};

// Which boxes an exercise gives with their values, and the blank box that takes the focus.
template <typename Box> struct BoxPattern {
    BoxSet<Box> given;
    Box focus;
};
