#pragma once

// Independent arithmetic for tests of worked steps and hints: the numbers a step writes are
// finite decimals, so a step's arithmetic is redone exactly, without the program's rounding.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <numeric>
#include <optional>

namespace formula {

// An exact fraction; every number a step writes is a finite decimal, so the arithmetic of a
// step can be redone without rounding. Overflow makes the value invalid.
struct Fraction {
    qint64 num = 0, den = 1;
    bool ok = true;

    static Fraction make(qint64 n, qint64 d, bool ok = true) {
        if (!ok || d == 0) return {0, 1, false};
        if (d < 0) n = -n, d = -d;
        const qint64 g = std::gcd(n < 0 ? -n : n, d);
        return g ? Fraction{n / g, d / g, ok} : Fraction{0, 1, ok};
    }
    friend Fraction operator*(Fraction a, Fraction b) {
        qint64 n, d;
        const bool over =
            __builtin_mul_overflow(a.num, b.num, &n) || __builtin_mul_overflow(a.den, b.den, &d);
        return make(n, d, a.ok && b.ok && !over);
    }
    friend Fraction operator/(Fraction a, Fraction b) {
        return a * make(b.den, b.num, b.ok && b.num != 0);
    }
    friend Fraction operator+(Fraction a, Fraction b) {
        qint64 x, y, n, d;
        const bool over =
            __builtin_mul_overflow(a.num, b.den, &x) || __builtin_mul_overflow(b.num, a.den, &y) ||
            __builtin_add_overflow(x, y, &n) || __builtin_mul_overflow(a.den, b.den, &d);
        return make(n, d, a.ok && b.ok && !over);
    }
    friend Fraction operator-(Fraction a, Fraction b) { return a + Fraction{-b.num, b.den, b.ok}; }
    bool operator==(const Fraction &o) const { return ok && o.ok && num == o.num && den == o.den; }
};

// A number as the screen writes it: digits with at most one decimal comma.
std::optional<Fraction> readNumber(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^(\\d+)(?:,(\\d+))?$"));
    const auto m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QString digits = m.captured(1) + m.captured(2);
    qint64 den = 1;
    for (qsizetype i = 0; i < m.captured(2).size(); ++i)
        den *= 10;
    return Fraction::make(digits.toLongLong(), den);
}

// Evaluates the written numbers of a step: "x" and ":" before "+" and "-", left to right,
// parentheses and brackets, and "√" before a number or a group. Any other text fails.
class Evaluator {
public:
    explicit Evaluator(const QString &text) : tokens_(text.split(u' ', Qt::SkipEmptyParts)) {}

    std::optional<Fraction> value() {
        auto v = sum();
        if (!v || pos_ != tokens_.size()) return std::nullopt;
        return v;
    }

private:
    QString peek() const { return pos_ < tokens_.size() ? tokens_.at(pos_) : QString(); }

    std::optional<Fraction> sum() {
        auto v = product();
        while (v && (peek() == u"+" || peek() == u"-")) {
            const bool plus = tokens_.at(pos_++) == u"+";
            auto r = product();
            if (!r) return std::nullopt;
            v = plus ? *v + *r : *v - *r;
        }
        return v;
    }
    std::optional<Fraction> product() {
        auto v = factor();
        while (v && (peek() == u"x" || peek() == u":")) {
            const bool times = tokens_.at(pos_++) == u"x";
            auto r = factor();
            if (!r) return std::nullopt;
            v = times ? *v * *r : *v / *r;
        }
        return v;
    }
    std::optional<Fraction> factor() {
        const QString t = peek();
        ++pos_;
        if (t == u"(" || t == u"[") {
            auto v = sum();
            if (!v || peek() != (t == u"(" ? u")" : u"]")) return std::nullopt;
            ++pos_;
            return v;
        }
        if (t == u"√") {
            auto v = factor();
            if (!v) return std::nullopt;
            return root(*v);
        }
        return readNumber(t);
    }
    // Only an exact square root is a number the evaluator can write down.
    static std::optional<Fraction> root(Fraction f) {
        auto exact = [](qint64 n) -> std::optional<qint64> {
            const auto r = qint64(std::llround(std::sqrt(double(n))));
            if (r * r != n) return std::nullopt;
            return r;
        };
        const auto n = exact(f.num), d = exact(f.den);
        if (!n || !d) return std::nullopt;
        return Fraction::make(*n, *d);
    }

    QStringList tokens_;
    qsizetype pos_ = 0;
};

} // namespace formula
