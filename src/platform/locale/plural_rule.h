#pragma once
// A catalog's plural rule: the C expression of its "Plural-Forms" header ("nplurals=3;
// plural=(n%10==1 && n%100!=11 ? 0 : ...);"), parsed once and evaluated for each count. The rule
// comes from a data file, so parsing is strict and evaluation is total: a division by zero gives 0
// and an index past `Forms()` falls back to the last form, never out of range.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PluralRule {
public:
    /// English's rule: one form for 1, the other for everything else.
    PluralRule();

    /// Reads a "Plural-Forms" value; nullopt and `error` set when it is not a valid rule.
    static std::optional<PluralRule> Parse(std::string_view header, std::string* error);

    /// Which of the `Forms()` plural forms a count of `n` takes.
    unsigned FormFor(std::uint64_t n) const;
    unsigned Forms() const { return forms; }

    /// One step of the compiled expression; public only for the parser in the .cpp file.
    struct Node {
        enum class Kind { Number, N, Not, Binary, Choice } kind = Kind::Number;
        std::string op;  ///< for Binary: "||", "&&", "==", "!=", "<", "<=", ">", ">=", "+", "-", "*", "/", "%"
        std::uint64_t value = 0;
        int a = -1, b = -1, c = -1;  ///< operand node indices
    };

private:
    std::uint64_t Evaluate(int node, std::uint64_t n) const;

    unsigned forms = 2;
    std::vector<Node> nodes;
    int root = -1;
};

}  // namespace engine
