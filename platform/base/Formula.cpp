/*
 * Evaluates a formula while reading it, without building a tree. Formulas holds the table of
 * functions; each call of its Evaluate makes a FormulaParser, whose methods call each other from
 * the loosest binding, Comparison, down to Operand and back up through brackets and arguments.
 * They all consume the same remaining text, so the order of calls is the order of reading. Faults
 * leave as a DataError.
 */
#include "platform/base/Formula.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "platform/base/Json.h"
#include "platform/base/Math.h"
#include "platform/base/Text.h"

namespace kavrel {
namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// As the `most` of a function, this sets no limit to its arguments.
constexpr int kAny = std::numeric_limits<int>::max();
/// Brackets, calls and signs within each other.
constexpr int kDeepest = 100;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

}  // namespace

/// Recursive descent over one formula, with each step in `Number`.
template <class Number>
class FormulaParser {
public:
    FormulaParser(const Formulas<Number>& formulas, std::string_view text,
                  const typename Formulas<Number>::Variables& variables)
        : m_formulas(formulas), m_text(text), m_rest(text), m_variables(variables) {}

    Number Evaluate() {
        const Number value = Comparison();
        // Text left over is a fault: "1<2<3" stops before the second "<", since Comparison takes a
        // single one.
        if (!Trim(m_rest).empty()) Fail("unexpected text");
        // Checks the final value alone. An infinite step in between may still lead to a finite
        // result, as in "1 < 1/0", which gives 1.
        if (!std::isfinite(value)) throw DataError(fmt::format("\"={}\": no finite result", m_text));
        return value;
    }

private:
    Number Comparison() {
        const Number left = Sum();
        if (Take('<')) return left < Sum() ? 1 : 0;
        if (Take('>')) return left > Sum() ? 1 : 0;
        return left;
    }

    Number Sum() {
        // Working in a loop groups from the left: "8-3-2" is 3, not 7.
        for (Number value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    Number Product() {
        for (Number value = Factor();;) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else if (Take('%')) {
                // Takes the sign of the left side: "-7%3" is -1, where mod(-7, 3) gives 2.
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    Number Factor() {
        const size_t at = Offset();
        // Signs, brackets and calls all recurse through here, so this bounds the use of the stack.
        // The innermost operand takes a level too: 99 brackets around a number still pass. A throw
        // skips the decrement, but it also ends this parser.
        if (++m_depth > kDeepest) Fail("nested too deeply", at);
        const Number value = Operand(at);
        --m_depth;
        return value;
    }

    Number Operand(size_t at) {
        // The sign binds to the next factor alone, so "-2*3" is (-2)*3.
        if (Take('-')) return -Factor();
        if (Take('$')) {
            // The name must follow the "$" directly, as Name skips no space.
            const std::string_view name = Name();
            if (name.empty()) Fail("expected a name", at + 1);
            return Guarded(at, [&] { return m_variables(name); });
        }
        if (Take('(')) {
            const Number value = Comparison();
            if (!Take(')')) Fail("expected \")\"");
            return value;
        }
        // Must come before the number, because from_chars would also read "inf" and "nan".
        if (!m_rest.empty() && IsLetter(m_rest.front())) return Call(Name(), at);
        Number value = 0;
        const auto [stop, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc()) Fail("expected a number");
        m_rest.remove_prefix(stop - m_rest.data());
        return value;
    }

    Number Call(std::string_view name, size_t at) {
        if (!Take('(')) Fail(fmt::format("expected \"(\" after {}", name));
        // Reads at least one argument, so empty brackets are a fault. The arguments are parsed
        // before the function is looked up, so a fault inside them is reported first.
        std::vector<Number> arguments{Comparison()};
        while (Take(',')) arguments.push_back(Comparison());
        if (!Take(')')) Fail("expected \")\"");
        const auto found = m_formulas.m_functions.find(name);
        const int count = static_cast<int>(arguments.size());
        if (found == m_formulas.m_functions.end() || count < found->second.least ||
            count > found->second.most)
            Fail(fmt::format("no function {} of {} arguments", name, count), at);
        return Guarded(at, [&] { return found->second.function(arguments, m_variables); });
    }

    /// The next character, after any space, if it is `symbol`.
    bool Take(char symbol) {
        // Drops the space even when the symbol does not match, so whatever is read next starts at
        // a character.
        m_rest = Trim(m_rest);
        if (!m_rest.starts_with(symbol)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    std::string_view Name() {
        size_t length = 0;
        while (length < m_rest.size() && IsNameCharacter(m_rest[length])) ++length;
        const std::string_view name = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return name;
    }

    size_t Offset() {
        m_rest = Trim(m_rest);
        return m_text.size() - m_rest.size();
    }

    /// Puts the formula and the place in front of a fault of a variable or a function.
    template <class F>
    Number Guarded(size_t at, F&& work) const {
        // Wraps just the work of a variable or function. Arguments are parsed outside it, so their
        // faults, which already name a place, are not wrapped a second time.
        try {
            return work();
        } catch (const DataError& failure) {
            Fail(failure.what(), at);
        }
    }

    [[noreturn]] void Fail(std::string_view reason) { Fail(reason, Offset()); }

    /// Places count from 1, at the "=".
    [[noreturn]] void Fail(std::string_view reason, size_t at) const {
        // `at` counts from 0 after the "=", so the fault of an unknown name in "=$x" has `at` 0
        // and is reported at character 2.
        throw DataError(fmt::format("\"={}\": {} at character {}", m_text, reason, at + 2));
    }

    const Formulas<Number>& m_formulas;
    std::string_view m_text;
    // What is still to be read; a view into the same characters as m_text.
    std::string_view m_rest;
    const typename Formulas<Number>::Variables& m_variables;
    int m_depth = 0;
};

template <class Number>
Formulas<Number>::Formulas() {
    using Arguments = std::span<const Number>;
    // The least count of 1 matters here and for max: neither has a result for an empty range.
    Define("min", 1, kAny, [](Arguments x, const Variables&) { return std::ranges::min(x); });
    Define("max", 1, kAny, [](Arguments x, const Variables&) { return std::ranges::max(x); });
    Define("abs", 1, 1, [](Arguments x, const Variables&) { return std::abs(x[0]); });
    Define("floor", 1, 1, [](Arguments x, const Variables&) { return std::floor(x[0]); });
    Define("sin", 1, 1,
           [](Arguments x, const Variables&) { return std::sin(x[0] * static_cast<Number>(kDegToRad)); });
    Define("cos", 1, 1,
           [](Arguments x, const Variables&) { return std::cos(x[0] * static_cast<Number>(kDegToRad)); });
    // mod(-30, 360) has the floor -1, which gives -30 + 360 = 330. The clamp catches results that
    // rounding pushes just past an end.
    Define("mod", 2, 2, [](Arguments x, const Variables&) {
        return Clamp(x[0] - std::floor(x[0] / x[1]) * x[1], Number(0), x[1]);
    });
    Define("hypot", 2, 2, [](Arguments x, const Variables&) { return std::hypot(x[0], x[1]); });
    Define("atan", 2, 2, [](Arguments x, const Variables&) {
        return std::atan2(x[0], x[1]) * static_cast<Number>(kRadToDeg);
    });
}

template <class Number>
Formulas<Number>& Formulas<Number>::Define(std::string name, int least, int most, Function function) {
    // Replaces an entry of the same name, so a caller can also redefine the functions set up by
    // the constructor.
    m_functions.insert_or_assign(std::move(name), Entry{least, most, std::move(function)});
    return *this;
}

template <class Number>
Number Formulas<Number>::Evaluate(std::string_view text, const Variables& variables) const {
    // The parser refers to the text and variables without copying them, which is enough as it ends
    // with this call.
    return FormulaParser<Number>(*this, text, variables).Evaluate();
}

// The templates are defined in this source, so another number type needs a line here and an extern
// one in the header.
template class Formulas<float>;
template class Formulas<double>;

}  // namespace kavrel
