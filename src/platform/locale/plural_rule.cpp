/*
 * Compiles a plural rule into a flat list of nodes and evaluates that list for a count. `Parse`
 * cuts the two fields out of the header, then `Parser` appends nodes to the new rule's list,
 * operands before the node that uses them, and returns the index of the root. `FormFor` walks from
 * the root through `Evaluate` and clamps the result to the number of forms. A failure anywhere in
 * the parser is sticky and is checked once at the end.
 */
#include "platform/locale/plural_rule.h"

#include <cctype>
#include <charconv>

namespace engine {
namespace {

// The most forms any language's rule uses is 6 (Arabic); more is a broken header.
constexpr unsigned MAX_FORMS = 6;
// Nesting deeper than any real rule: a hostile header must not exhaust the stack.
constexpr int MAX_DEPTH = 64;
// Real rules are under 200 characters; the cap also bounds how deep a left-leaning chain evaluates.
constexpr size_t MAX_RULE_LENGTH = 1000;

/// Recursive descent over C's precedence levels, as gettext's own grammar has them.
class Parser {
public:
    Parser(std::string_view text, std::vector<PluralRule::Node>& nodes) : text(text), nodes(nodes) {}

    int Expression() { return Choice(0); }
    bool AtEnd() {
        Skip();
        return pos == text.size();
    }
    bool failed = false;

private:
    // The condition is a full binary expression and both branches are choices again, so "a ? 0 : b
    // ? 1 : 2" groups to the right. Each branch counts one level deeper, as do brackets and "!" in
    // `Unary`, which is what `MAX_DEPTH` limits.
    int Choice(int depth) {
        if (depth > MAX_DEPTH) return Fail();
        int condition = Binary(0, depth);
        if (!Eat("?")) return condition;
        int yes = Choice(depth + 1);
        if (!Eat(":")) return Fail();
        int no = Choice(depth + 1);
        return Add({PluralRule::Node::Kind::Choice, "", 0, condition, yes, no});
    }

    // `level` indexes `LEVELS` from the loosest operator to the tightest; past the last one an
    // operand is read. Each side is parsed one level tighter, so in "n%10==1" the "%" is grouped
    // before the "==".
    int Binary(int level, int depth) {
        static const std::vector<std::vector<std::string_view>> LEVELS = {
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == static_cast<int>(LEVELS.size())) return Unary(depth);
        int left = Binary(level + 1, depth);
        // Folding each new operator into `left` makes equal levels group to the left: "n-2-1"
        // becomes (n-2)-1. The loop ends when no operator of this level follows, or on a failure.
        for (bool more = true; more && !failed;) {
            more = false;
            for (std::string_view op : LEVELS[level]) {
                if (!Eat(op)) continue;
                int right = Binary(level + 1, depth);
                left = Add({PluralRule::Node::Kind::Binary, std::string(op), 0, left, right, -1});
                more = true;
                break;
            }
        }
        return left;
    }

    int Unary(int depth) {
        if (depth > MAX_DEPTH) return Fail();
        if (Eat("!")) return Add({PluralRule::Node::Kind::Not, "", 0, Unary(depth + 1), -1, -1});
        if (Eat("(")) {
            int inner = Choice(depth + 1);
            return Eat(")") ? inner : Fail();
        }
        if (Eat("n")) return Add({PluralRule::Node::Kind::N, "", 0, -1, -1, -1});
        Skip();
        std::uint64_t value = 0;
        // A number too large for 64 bits is reported through `ec` and fails the rule, as does a
        // character that starts no operand.
        auto [end, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
        if (ec != std::errc() || end == text.data() + pos) return Fail();
        pos = static_cast<size_t>(end - text.data());
        return Add({PluralRule::Node::Kind::Number, "", value, -1, -1, -1});
    }

    void Skip() {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    }

    bool Eat(std::string_view token) {
        Skip();
        if (text.substr(pos, token.size()) != token) return false;
        // "<" must not eat the first half of "<=", nor "!" of "!=", nor "|"/"&" alone.
        if (token.size() == 1 && pos + 1 < text.size() && text[pos + 1] == '=' &&
            std::string_view("<>!=").find(token[0]) != std::string_view::npos)
            return false;
        pos += token.size();
        return true;
    }

    // Appends a node and returns its index. An operand of -1 means unused, while -2 comes from
    // `Fail`, so a broken operand makes its parent fail too and no node with a -2 index is stored.
    int Add(PluralRule::Node node) {
        if (failed || node.a == -2 || node.b == -2 || node.c == -2) return Fail();
        nodes.push_back(std::move(node));
        return static_cast<int>(nodes.size()) - 1;
    }

    int Fail() {
        failed = true;
        return -2;
    }

    std::string_view text;
    std::vector<PluralRule::Node>& nodes;
    size_t pos = 0;
};

/// The value after `key=` up to the next ';' in a "Plural-Forms" header.
std::optional<std::string_view> Field(std::string_view header, std::string_view key) {
    for (size_t at = header.find(key); at != std::string_view::npos; at = header.find(key, at + 1)) {
        // In "nplurals=2; plural=n!=1;" the key "plural" is first found inside "nplurals", where
        // an 's' follows instead of '=', so the search goes on to the real field. The letter test
        // below likewise refuses a key that is only the tail of a longer word.
        size_t value = header.find_first_not_of(" \t", at + key.size());
        if (value == std::string_view::npos || header[value] != '=') continue;
        if (at > 0 && std::isalnum(static_cast<unsigned char>(header[at - 1]))) continue;
        size_t end = header.find(';', value);
        return header.substr(value + 1, end == std::string_view::npos ? std::string_view::npos : end - value - 1);
    }
    return std::nullopt;
}

}  // namespace

// The root is node 2, which compares node 0 (the count) with node 1 (the number 1): a count of 1
// gives form 0, a count of 5 gives form 1.
PluralRule::PluralRule()
    : nodes{{Node::Kind::N, "", 0, -1, -1, -1},
            {Node::Kind::Number, "", 1, -1, -1, -1},
            {Node::Kind::Binary, "!=", 0, 0, 1, -1}},
      root(2) {}  // n != 1

std::optional<PluralRule> PluralRule::Parse(std::string_view header, std::string* error) {
    auto count = Field(header, "nplurals");
    auto expression = Field(header, "plural");
    unsigned forms = 0;
    if (count) {
        std::string_view digits = *count;
        while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
        // Without digits, or with a number too large, `forms` stays 0 and the check below rejects
        // the header.
        std::from_chars(digits.data(), digits.data() + digits.size(), forms);
    }
    if (forms == 0 || forms > MAX_FORMS || !expression || expression->size() > MAX_RULE_LENGTH) {
        *error = "the plural forms need nplurals=1.." + std::to_string(MAX_FORMS) + " and a plural= rule";
        return std::nullopt;
    }
    PluralRule rule;
    rule.forms = forms;
    // A new rule starts with English's three nodes; they must go before the parser adds its own.
    rule.nodes.clear();
    Parser parser(*expression, rule.nodes);
    rule.root = parser.Expression();
    // `AtEnd` catches text left over after a complete expression, such as the second number in "1
    // 2".
    if (parser.failed || !parser.AtEnd()) {
        *error = "the plural rule \"" + std::string(*expression) + "\" is not a valid expression";
        return std::nullopt;
    }
    return rule;
}

unsigned PluralRule::FormFor(std::uint64_t n) const {
    std::uint64_t form = Evaluate(root, n);
    // With three forms, a rule that yields 7 gives form 2, the last one.
    return form < forms ? static_cast<unsigned>(form) : forms - 1;
}

// For "n%10==1 ? 0 : 1" and a count of 21, the remainder is 1, the comparison gives 1, and the
// choice evaluates only its first branch: form 0.
std::uint64_t PluralRule::Evaluate(int index, std::uint64_t n) const {
    const Node& node = nodes[static_cast<size_t>(index)];
    switch (node.kind) {
        case Node::Kind::Number: return node.value;
        case Node::Kind::N: return n;
        case Node::Kind::Not: return Evaluate(node.a, n) == 0;
        case Node::Kind::Choice: return Evaluate(node.a, n) ? Evaluate(node.b, n) : Evaluate(node.c, n);
        case Node::Kind::Binary: break;
    }
    std::uint64_t a = Evaluate(node.a, n);
    const std::string& op = node.op;
    // These two operators come before `b` is evaluated, so the right side is skipped when the left
    // one decides, as in C.
    if (op == "||") return a || Evaluate(node.b, n);
    if (op == "&&") return a && Evaluate(node.b, n);
    std::uint64_t b = Evaluate(node.b, n);
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    if (op == "+") return a + b;
    // Unsigned arithmetic wraps: 0 - 1 is the largest 64-bit number, which `FormFor` turns into
    // the last form if it is the final result.
    if (op == "-") return a - b;
    if (op == "*") return a * b;
    if (op == "/") return b ? a / b : 0;
    return b ? a % b : 0;
}

}  // namespace engine
