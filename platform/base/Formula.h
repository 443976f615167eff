#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace kavrel {

template <class Number>
class FormulaParser;

/// The arithmetic of the "=..." texts in data, in `double` or in `float`:
///
///     formula := sum [("<" | ">") sum]           a comparison gives 1 or 0
///     sum     := product {("+" | "-") product}
///     product := factor {("*" | "/" | "%") factor}  "%" keeps the sign of the left side
///     factor  := "-" factor | number | "$" name | "(" formula ")" | name "(" formula {"," formula} ")"
///
/// Each step rounds to `Number`, so a caller in `float` gets what `float` arithmetic gives. Names are
/// letters, digits and underscores. Any fault, and a result that is not finite, throws a DataError that
/// quotes the formula and says where in it the fault lies.
template <class Number>
class Formulas {
public:
    /// What a "$name" stands for; throws a DataError for an unknown name.
    using Variables = std::function<Number(std::string_view name)>;
    /// Its arguments, and the formula's variables.
    using Function = std::function<Number(std::span<const Number> arguments, const Variables& variables)>;

    /// With min and max of one argument or more; abs, floor, sin and cos (in degrees) of one; mod (wrapping
    /// into [0, b], negative values too), hypot and atan (atan(y, x), in degrees) of two.
    Formulas();

    /// Adds a function, or replaces the one of that name, taking from `least` to `most` arguments.
    Formulas& Define(std::string name, int least, int most, Function function);

    /// `text` is what follows the "=".
    Number Evaluate(std::string_view text, const Variables& variables) const;

private:
    friend class FormulaParser<Number>;
    struct Entry {
        int least;
        int most;
        Function function;
    };
    std::map<std::string, Entry, std::less<>> m_functions;
};

extern template class Formulas<float>;
extern template class Formulas<double>;

}  // namespace kavrel
