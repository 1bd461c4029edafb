#include "steps.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace steps {

QString Step::text() const {
    QString t = symbol + QStringLiteral(" = ") + formula;
    const bool bare = uses.size() == 1 && formula == uses.first().symbol;
    if (!bare) t += QStringLiteral(" = ") + numbers;
    return t + QStringLiteral(" = ") + result + u' ' + unit;
}

QString Step::formulaText() const {
    return symbol + QStringLiteral(" = ") + formula;
}

QString Step::numbersText() const {
    return formulaText() + QStringLiteral(" = ") + numbers;
}

Hint hintFor(const QList<Step> &chain, const QList<int> &wrong) {
    for (qsizetype i = 0; i < chain.size(); ++i) {
        const Step &s = chain.at(i);
        if (wrong.contains(s.id)) return {s, s.id};
        // A box that a step finds is blank, so not wrong means right: the pupil has it.
        if (isBox(s.id)) continue;
        // A value on the way is missing only if it leads to a wrong box through other such
        // values (a right box on the way stands for it); the chain is in the order its values
        // are found, so one pass follows everything it leads to.
        QSet<ValueId> reached{s.id};
        for (qsizetype j = i + 1; j < chain.size(); ++j) {
            const Step &later = chain.at(j);
            const bool uses = std::any_of(later.uses.cbegin(), later.uses.cend(),
                                          [&](const Operand &o) { return reached.contains(o.id); });
            if (!uses) continue;
            if (wrong.contains(later.id)) return {s, later.id};
            if (!isBox(later.id)) reached.insert(later.id);
        }
    }
    return {};
}

Exercise fromExercise(const ::Exercise &exercise, int areaBox) {
    Exercise e;
    e.values = exercise.expected;
    for (int i = 0; i < exercise.expected.size(); ++i) {
        if (!exercise.shown.value(i)) continue;
        (exercise.given.value(i) ? e.given : e.blank).append(i);
    }
    e.unit = exercise.unit;
    e.areaBox = areaBox;
    return e;
}

QString numberText(double value) {
    return displayText(value, Precision::Double);
}

Solver::Solver(Exercise exercise) : exercise_(std::move(exercise)) {}

void Solver::name(const QString &symbol, ValueId id) {
    ids_.insert(symbol, id);
}

ValueId Solver::addValue(Measure value) {
    onTheWay_.append(value);
    return ValueId(-onTheWay_.size());
}

bool Solver::findable(ValueId id) const {
    return isBox(id) ? exercise_.blank.contains(id) : -id <= onTheWay_.size();
}

Measure Solver::valueOf(ValueId id) const {
    return isBox(id) ? exercise_.values.value(id) : onTheWay_.value(-id - 1);
}

void Solver::rule(const QString &target, const QString &formula) {
    rules_.append(Rule{target, formula});
}

namespace {

// The symbols a formula marks with braces, in order.
QStringList marked(const QString &formula) {
    QStringList symbols;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = formula.indexOf(u'{', from);
        if (open < 0) break;
        const qsizetype close = formula.indexOf(u'}', open);
        if (close < 0) break;
        symbols.append(formula.mid(open + 1, close - open - 1));
        from = close + 1;
    }
    return symbols;
}

// The formula with its braces dropped, or with each marked symbol replaced by `texts`.
QString writeOut(const QString &formula, const QStringList &texts = {}) {
    QString out;
    qsizetype from = 0;
    for (qsizetype i = 0;; ++i) {
        const qsizetype open = formula.indexOf(u'{', from);
        const qsizetype close = open < 0 ? -1 : formula.indexOf(u'}', open);
        if (close < 0) {
            out += formula.mid(from);
            return out;
        }
        out += formula.mid(from, open - from);
        out += texts.isEmpty() ? formula.mid(open + 1, close - open - 1) : texts.at(i);
        from = close + 1;
    }
}

} // namespace

QList<Step> Solver::solve() const {
    QSet<ValueId> known(exercise_.given.cbegin(), exercise_.given.cend());
    auto allFound = [&] {
        for (int b : exercise_.blank)
            if (!known.contains(b)) return false;
        return true;
    };
    auto textOf = [&](ValueId id) { return displayText(valueOf(id)); };

    QList<Step> chain;
    bool progress = true;
    while (progress && !allFound()) {
        progress = false;
        for (const Rule &r : rules_) {
            const auto target = ids_.constFind(r.target);
            if (target == ids_.cend()) continue;
            const ValueId id = *target;
            if (known.contains(id) || !findable(id)) continue;
            const QStringList symbols = marked(r.formula);
            QList<Operand> uses;
            QStringList texts;
            bool ready = true;
            for (const QString &s : symbols) {
                const auto used = ids_.constFind(s);
                if (used == ids_.cend() || !known.contains(*used)) {
                    ready = false;
                    break;
                }
                uses.append(Operand{s, *used});
                texts.append(textOf(*used));
            }
            if (!ready) continue;
            Step step;
            step.id = id;
            step.symbol = r.target;
            step.formula = writeOut(r.formula);
            step.uses = uses;
            step.numbers = writeOut(r.formula, texts);
            step.result = textOf(id);
            step.unit = unitText(exercise_.unit, id == exercise_.areaBox);
            chain.append(step);
            known.insert(id);
            progress = true;
            break; // the pupil's favourite rule comes first again
        }
    }

    // Only what leads to a blank box stays, in the order it was found.
    QSet<ValueId> needed(exercise_.blank.cbegin(), exercise_.blank.cend());
    QList<Step> kept;
    for (auto it = chain.crbegin(); it != chain.crend(); ++it) {
        if (!needed.contains(it->id)) continue;
        for (const Operand &o : it->uses)
            needed.insert(o.id);
        kept.prepend(*it);
    }
    return kept;
}

} // namespace steps
