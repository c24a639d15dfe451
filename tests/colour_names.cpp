// The colour rule of CONVENTIONS.md: a name that holds a colour, a pen or a brush has no hue among
// its words (kRed, kGreen220, kRedInk, kSkyBlue, kBluish, redPen, blues). A name holds one when it
// is declared as one (QColor, QRgb, Qt::GlobalColor, QPen, QBrush, an alias of one, a container or
// array of them), when its value is one (auto ink = QColor(...), qRgb(...), Qt::red, an 0xRRGGBB
// literal, a colour constant or a function that gives a colour) and, for a macro, when its body is
// one. A name with a hue that holds something else passes (kWhiteNoiseLevel, kGrayCodeBits).
//
// It reads every .cpp and .h below the repository (build folders, node_modules and hidden folders
// left out), after checking itself on tests/colour_names_cases.txt and on a small tree of folders,
// and lists each offending name with its file and line. Plain C++ that reads the code as tokens:
// comments and literals are no names, and a declaration may run over several lines.
//
// Usage (run by CTest as the test colour_names): colour_names REPOSITORY [BUILD_FOLDER]
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A set of words, written as one text of them apart by blanks.
using Words = std::unordered_set<std::string_view>;

Words wordsIn(std::string_view text) {
  Words words;
  for (std::size_t at = text.find_first_not_of(' '); at != std::string_view::npos;) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    words.insert(text.substr(at, end - at));
    at = text.find_first_not_of(' ', end);
  }
  return words;
}

// ---- Hues

// The colour words a programmer names a colour by. A word that is also something else in code is
// left out: tan (the tangent), rust, mint, sage, slate, cherry, copper, cobalt, ruby, lemon.
const Words kHues = wordsIn(
    "red green blue black white yellow cyan magenta grey gray orange purple violet pink brown navy olive teal lime "
    "maroon silver gold crimson scarlet azure aqua fuchsia indigo turquoise beige khaki lilac ivory rose amber salmon "
    "coral peach apricot lavender mauve plum orchid ochre ocher sepia umber sienna emerald sapphire cerulean "
    "vermilion vermillion carmine cerise claret burgundy mahogany chartreuse aquamarine ultramarine periwinkle taupe "
    "auburn russet ebony charcoal mustard cream");

// A word of a name that is a hue: the hue, its plural, or the hue made an adjective (bluish,
// reddish, whitish, greyish).
bool isHue(const std::string& word) {
  if (kHues.contains(word)) return true;
  const auto without = [&word](std::size_t count) { return word.substr(0, word.size() - count); };
  if (word.ends_with("es") && kHues.contains(without(2))) return true;
  if (word.ends_with('s') && kHues.contains(without(1))) return true;
  if (word.ends_with("ish") && word.size() > 4) {
    const std::string stem = without(3);
    const bool doubled = stem[stem.size() - 1] == stem[stem.size() - 2];  // redd-ish
    return kHues.contains(stem) || kHues.contains(stem + 'e') ||
           (doubled && kHues.contains(stem.substr(0, stem.size() - 1)));
  }
  return false;
}

// The words of a name, in lower case: camel case, underscores and digits part them
// (kBLUE_LINE: k, blue, line; kRed220: k, red, 220; RGBRed: rgb, red).
std::vector<std::string> wordsOf(std::string_view name) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto at = [&name](std::size_t j) { return static_cast<unsigned char>(name[j]); };
    if (name[i] == '_') {
      words.emplace_back();
      continue;
    }
    if (i > 0 && !words.back().empty()) {
      const bool digitEdge = std::isdigit(at(i)) != std::isdigit(at(i - 1));
      const bool camel = std::islower(at(i - 1)) && std::isupper(at(i));
      const bool acronymEnd =
          i + 1 < name.size() && std::isupper(at(i - 1)) && std::isupper(at(i)) && std::islower(at(i + 1));
      if (digitEdge || camel || acronymEnd) words.emplace_back();
    }
    words.back() += static_cast<char>(std::tolower(at(i)));
  }
  return words;
}

bool hasHue(std::string_view name) {
  const auto words = wordsOf(name);
  return std::any_of(words.begin(), words.end(), isHue);
}

// ---- Tokens

enum class Kind { Name, Number, Literal, Punctuation };

struct Token {
  Kind kind;
  std::string_view text;
  int line;
};

struct Macro {
  std::string_view name;
  std::vector<Token> body;
  int line;
};

// A source as tokens: its code without comments or directives, and its macros apart.
struct Tokens {
  std::vector<Token> code;
  std::vector<Macro> macros;
};

bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Past a quoted literal that starts with its quote at `at`, escapes skipped.
std::size_t pastQuoted(std::string_view text, std::size_t at) {
  std::size_t i = at + 1;
  while (i < text.size() && text[i] != text[at] && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
  return std::min(i + 1, text.size());
}

// Past a raw string literal whose quote is at `at`: R"delimiter(...)delimiter".
std::size_t pastRaw(std::string_view text, std::size_t at) {
  const std::size_t open = text.find('(', at);
  if (open == std::string_view::npos) return text.size();
  const std::string closing = ")" + std::string(text.substr(at + 1, open - at - 1)) + "\"";
  const std::size_t close = text.find(closing, open);
  return close == std::string_view::npos ? text.size() : close + closing.size();
}

Tokens tokenize(std::string_view text, int line = 1, bool directives = true);

// A directive's macro, if it defines one: #define NAME body, #define NAME(parameters) body.
void readDirective(std::string_view directive, int line, Tokens& out) {
  Tokens read = tokenize(directive, line, false);
  const auto& t = read.code;
  if (t.size() < 3 || t[0].text != "#" || t[1].text != "define" || t[2].kind != Kind::Name) return;
  std::size_t body = 3;
  if (body < t.size() && t[body].text == "(" && t[body].text.data() == t[2].text.data() + t[2].text.size()) {
    while (body < t.size() && t[body].text != ")") ++body;
    ++body;
  }
  body = std::min(body, t.size());
  out.macros.push_back({t[2].text, std::vector<Token>(t.begin() + static_cast<std::ptrdiff_t>(body), t.end()), line});
}

Tokens tokenize(std::string_view text, int line, bool directives) {
  Tokens out;
  out.code.reserve(text.size() / 4);  // about as many tokens as a source holds
  bool lineStart = true;
  std::size_t i = 0;
  const auto linesIn = [&text](std::size_t from, std::size_t to) {
    return static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(from),
                                       text.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
  };
  while (i < text.size()) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '\n') {
      ++line;
      lineStart = true;
      ++i;
      continue;
    }
    if (c == '\\' && (next == '\n' || next == '\r')) {  // a directive carried on to the next line
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '/' && (next == '/' || next == '*')) {
      const std::size_t end = next == '/' ? text.find('\n', i) : text.find("*/", i + 2);
      const std::size_t past = end == std::string_view::npos ? text.size() : next == '/' ? end : end + 2;
      line += linesIn(i, past);
      i = past;
      continue;
    }
    if (c == '#' && lineStart && directives) {
      std::size_t end = i;
      while (end < text.size() && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;  // \ carries it on
      end = std::min(end, text.size());
      readDirective(text.substr(i, end - i), line, out);
      line += linesIn(i, end);
      i = end;
      continue;
    }
    lineStart = false;
    const std::size_t start = i;
    Kind kind = Kind::Punctuation;
    if (isNameStart(c)) {
      while (i < text.size() && isNameChar(text[i])) ++i;
      const std::string_view name = text.substr(start, i - start);
      const char quote = i < text.size() ? text[i] : '\0';
      static const Words rawPrefixes = wordsIn("R LR uR UR u8R"), prefixes = wordsIn("L u U u8");
      if (quote == '"' && rawPrefixes.contains(name)) {
        i = pastRaw(text, i);
        kind = Kind::Literal;
      } else if ((quote == '"' || quote == '\'') && prefixes.contains(name)) {
        i = pastQuoted(text, i);
        kind = Kind::Literal;
      } else {
        kind = Kind::Name;
      }
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && std::isdigit(static_cast<unsigned char>(next)))) {
      ++i;
      while (i < text.size()) {
        const char d = text[i];
        const bool separator = d == '\'' && i + 1 < text.size() && isNameChar(text[i + 1]);  // 1'000
        const bool sign =
            (d == '+' || d == '-') && std::string_view("eEpP").find(text[i - 1]) != std::string_view::npos;
        if (!isNameChar(d) && d != '.' && !separator && !sign) break;
        ++i;
      }
      kind = Kind::Number;
    } else if (c == '"' || c == '\'') {
      i = pastQuoted(text, i);
      kind = Kind::Literal;
    } else {
      const std::string_view pair = text.substr(i, 2);
      i += pair == "::" || pair == "->" || pair == "&&" ? 2 : 1;
    }
    out.code.push_back({kind, text.substr(start, i - start), line});
    line += linesIn(start, i);  // a raw string may run over lines
  }
  return out;
}

// ---- What a name holds

// What the sources say gives a colour, beyond Qt's own types: aliases of colour types, and the
// constants, functions and macros that give a colour.
struct Knowledge {
  Words colourTypes = wordsIn("QColor QRgb GlobalColor QPen QBrush");
  Words colourNames;
};

const Words kKeywords = wordsIn(
    "alignas alignof and asm auto bool break case catch char char8_t char16_t char32_t class co_await co_return "
    "co_yield concept const consteval constexpr constinit const_cast continue decltype default delete do double "
    "dynamic_cast else enum explicit export extern false float for friend goto if inline int long mutable namespace "
    "new noexcept not nullptr operator or private protected public register reinterpret_cast requires return short "
    "signed sizeof static static_assert static_cast struct switch template this thread_local throw true try typedef "
    "typeid typename union unsigned using virtual void volatile wchar_t while");
// The keywords a declaration's type may hold.
const Words kTypeWords = wordsIn(
    "auto bool char char8_t char16_t char32_t const consteval constexpr constinit double extern float inline int long "
    "mutable register short signed static thread_local typename unsigned void volatile wchar_t");
// The colours of Qt::GlobalColor.
const Words kQtColours = wordsIn(
    "color0 color1 black white darkGray gray lightGray red green blue cyan magenta yellow darkRed darkGreen darkBlue "
    "darkCyan darkMagenta darkYellow transparent");
// Qt's functions that give an RGB.
const Words kColourFunctions = wordsIn("qRgb qRgba qRgba64 qPremultiply qUnpremultiply");
// What a colour, a pen or a brush gives that is a colour too (kInk.lighter(120), pen.color()).
const Words kColourMembers = wordsIn("lighter darker toRgb toHsv toHsl toCmyk toExtendedRgb convertTo color rgb rgba");
// Containers written with their elements: std::array{QColor(...), ...}, std::to_array({...}).
const Words kContainers = wordsIn(
    "array to_array vector list deque initializer_list QList QVector QVarLengthArray pair tuple make_pair make_tuple");

// An 0xRRGGBB literal.
bool isRgbLiteral(std::string_view number) {
  const std::string_view digits = number.substr(0, number.find_last_not_of("uUlL") + 1);
  return digits.size() == 8 && (digits.starts_with("0x") || digits.starts_with("0X")) &&
         std::all_of(digits.begin() + 2, digits.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

struct Declaration {
  std::string_view name;
  int line;
  bool function;                           // a function: it holds nothing, but may give a colour
  bool colourType;                         // declared as a colour, a pen or a brush (for a function: giving one)
  std::size_t valueFrom = 0, valueTo = 0;  // the tokens of its initialiser, if any
};

// Reads declarations and initialisers out of a run of tokens.
class Reader {
 public:
  Reader(const std::vector<Token>& tokens, const Knowledge& known) : t_(tokens), known_(known) {}

  // Every declared name: variables, members, parameters, constants and functions.
  std::vector<Declaration> declarations() const {
    std::vector<Declaration> found;
    for (std::size_t i = 0; i < t_.size(); ++i) {
      if (!isDeclaredName(i) || !endsDeclarator(i + 1)) continue;
      std::size_t first = i;  // a name defined out of its class: Palette::kInk
      while (first >= 2 && is(first - 1, "::") && isName(first - 2)) first -= 2;
      if (first == 0) continue;
      const auto type = typeBefore(first - 1);
      if (type) declare(i, mentionsColourType(type->first, type->second + 1), found);
    }
    return found;
  }

  // Whether the expression of tokens [from, to) gives a colour, a pen or a brush: QColor(...),
  // QPen(...), QColor::fromRgb(...), qRgb(...), Qt::red, 0xRRGGBB, a colour constant, function or
  // macro of the sources, a container of them, or a colour's lighter(), color() or rgb().
  bool givesColour(std::size_t from, std::size_t to) const {
    std::size_t k = from;
    while (k < to && (is(k, "{") || is(k, "("))) ++k;
    if (k >= to) return false;
    if (t_[k].kind == Kind::Number) return isRgbLiteral(t_[k].text);
    if (is(k, "::")) ++k;
    bool colour = false;
    std::string_view scope, last;
    while (k < to && isName(k)) {
      scope = last;
      last = t_[k].text;
      ++k;
      if (is(k, "<")) {  // std::array<QColor, 2>{...}, static_cast<QColor>(...)
        const std::size_t close = closingAngle(k);
        if (close >= to) break;
        colour = colour || mentionsColourType(k + 1, close);
        k = close + 1;
      }
      if (!is(k, "::")) break;
      ++k;
    }
    colour = colour || known_.colourTypes.contains(last) || known_.colourNames.contains(last) ||
             kColourFunctions.contains(last) || (scope == "Qt" && kQtColours.contains(last)) ||
             (known_.colourTypes.contains(scope) && last.starts_with("from"));  // QColor::fromRgb(...)
    if (!colour) {
      return kContainers.contains(last) && (is(k, "{") || is(k, "(")) && givesColour(k + 1, closing(k));
    }
    if (is(k, "(") || is(k, "{")) k = closing(k) + 1;
    while (is(k, ".") || is(k, "->")) {
      if (!isName(k + 1) || !kColourMembers.contains(t_[k + 1].text)) return false;
      k += 2;
      if (is(k, "(")) k = closing(k) + 1;
    }
    return true;
  }

  bool mentionsColourType(std::size_t from, std::size_t to) const {
    for (std::size_t k = from; k < to && k < t_.size(); ++k) {
      const bool scope = is(k + 1, "::");  // QColor::Spec is no colour
      if (isName(k) && !scope && known_.colourTypes.contains(t_[k].text)) return true;
    }
    return false;
  }

  bool is(std::size_t i, std::string_view text) const { return i < t_.size() && t_[i].text == text; }
  bool isName(std::size_t i) const { return i < t_.size() && t_[i].kind == Kind::Name; }

 private:
  bool isDeclaredName(std::size_t i) const { return isName(i) && !kKeywords.contains(t_[i].text); }

  // What may follow a declared name: its initialiser, its parameters, an array's size, the end of
  // its declaration or parameter, a loop's range.
  bool endsDeclarator(std::size_t i) const {
    return is(i, "(") || is(i, "{") || is(i, "=") || is(i, ";") || is(i, ",") || is(i, ")") || is(i, "[") || is(i, ":");
  }

  // The matching bracket of the one at `open`, or the end.
  std::size_t closing(std::size_t open) const {
    int depth = 0;
    for (std::size_t k = open; k < t_.size(); ++k) {
      const std::string_view text = t_[k].text;
      if (text == "(" || text == "{" || text == "[") ++depth;
      if ((text == ")" || text == "}" || text == "]") && --depth == 0) return k;
    }
    return t_.size();
  }

  // The `>` that closes template arguments opened at `open`, or the end where none does.
  std::size_t closingAngle(std::size_t open) const {
    int depth = 0;
    for (std::size_t k = open; k < t_.size(); ++k) {
      if (is(k, "(") || is(k, "[")) {
        k = closing(k);
      } else if (is(k, ";") || is(k, "{") || is(k, "}") || is(k, ")") || is(k, "]")) {
        break;
      } else if (is(k, "<")) {
        ++depth;
      } else if (is(k, ">") && --depth == 0) {
        return k;
      }
    }
    return t_.size();
  }

  // The `<` that opens template arguments closed at `close`.
  std::optional<std::size_t> openingAngle(std::size_t close) const {
    int angles = 0, brackets = 0;
    for (std::size_t k = close + 1; k-- > 0;) {
      const std::string_view text = t_[k].text;
      if (text == ";" || text == "{" || text == "}") break;
      if (text == ")" || text == "]") ++brackets;
      if ((text == "(" || text == "[") && --brackets < 0) break;
      if (brackets > 0) continue;
      if (text == ">") ++angles;
      if (text == "<" && --angles == 0) return k;
    }
    return std::nullopt;
  }

  // The type of a declaration whose last token, before the declared name, is at `last`:
  // [const] [std::]name[<arguments>] [const] [*&], or a built-in type, with the specifiers before
  // it. Nothing where the tokens are no type (return x, a = b, f(x)).
  std::optional<std::pair<std::size_t, std::size_t>> typeBefore(std::size_t last) const {
    std::size_t k = last;
    while (k > 0 && (is(k, "*") || is(k, "&") || is(k, "&&") || is(k, "const") || is(k, "volatile"))) --k;
    // The type's name, qualified and with template arguments: std::array<QColor, 2>, Qt::GlobalColor.
    while (true) {
      if (is(k, ">")) {
        const auto open = openingAngle(k);
        if (!open || *open == 0) return std::nullopt;
        k = *open - 1;
      }
      if (!isName(k) || (kKeywords.contains(t_[k].text) && !kTypeWords.contains(t_[k].text))) return std::nullopt;
      if (k < 2 || !is(k - 1, "::")) break;
      k -= 2;
    }
    if (is(k - 1, "::")) --k;  // ::QColor
    while (k > 0 && isName(k - 1) && kTypeWords.contains(t_[k - 1].text)) --k;
    return std::pair{k, last};
  }

  // Whether the parentheses at [open, close] hold a function's parameters rather than a value's
  // initialiser: QColor shade(int level), redOf(Level) against QColor ink(0, 0, 220), pen(ink).
  bool isFunction(std::size_t open, std::size_t close) const {
    for (const std::string_view after : {"{", "const", "noexcept", "override", "final", "->", "&", "&&", ":", "="}) {
      if (is(close + 1, after)) return true;
    }
    std::size_t k = open + 1;
    if (k == close || (isName(k) && kTypeWords.contains(t_[k].text))) return true;
    if (is(k, "::")) ++k;
    bool qualified = false, templated = false;
    std::string_view typeName;
    while (isName(k)) {
      typeName = t_[k].text;
      ++k;
      if (is(k, "<")) {
        k = closingAngle(k) + 1;
        templated = true;
      }
      if (!is(k, "::")) break;
      qualified = true;
      ++k;
    }
    if (typeName.empty()) return false;
    bool decorated = false;
    while (is(k, "*") || is(k, "&") || is(k, "&&") || is(k, "const")) {
      decorated = true;
      ++k;
    }
    if (isDeclaredName(k) && (is(k + 1, ",") || is(k + 1, ")") || is(k + 1, "=") || is(k + 1, "["))) return true;
    const bool looksLikeType = std::isupper(static_cast<unsigned char>(typeName[0])) &&
                               std::any_of(typeName.begin(), typeName.end(),
                                           [](char c) { return std::islower(static_cast<unsigned char>(c)); });
    return (is(k, ",") || is(k, ")")) && (decorated || templated || (!qualified && looksLikeType));
  }

  // The end of an initialiser after `=`: the comma, semicolon or bracket that ends it.
  std::size_t expressionEnd(std::size_t from) const {
    std::size_t k = from;
    while (k < t_.size() && !is(k, ",") && !is(k, ";") && !is(k, ")") && !is(k, "}") && !is(k, "]")) {
      k = is(k, "(") || is(k, "{") || is(k, "[") ? closing(k) + 1 : k + 1;
    }
    return k;
  }

  // The declaration whose first declared name is at `name`, each name of it in turn
  // (QColor text(0, 0, 0), title(0, 0, 200)).
  void declare(std::size_t name, bool colourType, std::vector<Declaration>& found) const {
    while (true) {
      Declaration declared{t_[name].text, t_[name].line, false, colourType};
      std::size_t end = name + 1;
      if (is(end, "(") && isFunction(end, closing(end))) {
        declared.function = true;
        found.push_back(declared);
        return;
      }
      while (is(end, "[")) end = closing(end) + 1;
      if (is(end, "=")) {
        declared.valueFrom = end + 1;
        end = declared.valueTo = expressionEnd(end + 1);
      } else if (is(end, "(") || is(end, "{")) {
        declared.valueFrom = end + 1;
        declared.valueTo = closing(end);
        end = declared.valueTo + 1;
      }
      found.push_back(declared);
      if (!is(end, ",")) return;
      std::size_t next = end + 1;
      while (is(next, "*") || is(next, "&") || is(next, "&&")) ++next;
      const bool declarator = is(next + 1, "(") || is(next + 1, "{") || is(next + 1, "=") || is(next + 1, ";") ||
                              is(next + 1, ",") || is(next + 1, "[");
      if (!isDeclaredName(next) || !declarator) return;
      name = next;
    }
  }

  const std::vector<Token>& t_;
  const Knowledge& known_;
};

bool isConstantName(std::string_view name) {
  return name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]));
}

struct Finding {
  std::string_view name;
  int line;
};

// The names of each source that hold a colour, a pen or a brush and have a hue among their words.
// What gives a colour is learnt from all of them first: the aliases of colour types (using
// Palette = std::array<QColor, 4>), then the constants, functions and macros that give one (each
// in turn until no more are found), so that const auto kRed = kInk holds a colour.
std::vector<std::vector<Finding>> offendingNames(const std::vector<Tokens>& sources) {
  Knowledge known;
  std::size_t learnt = 0;
  do {
    learnt = known.colourTypes.size();
    for (const Tokens& source : sources) {
      const Reader reader(source.code, known);
      const auto& t = source.code;
      for (std::size_t i = 0; i < t.size(); ++i) {
        if (!reader.is(i, "using") && !reader.is(i, "typedef")) continue;
        std::size_t end = i;
        while (end < t.size() && !reader.is(end, ";")) ++end;
        if (reader.is(i, "using") && reader.isName(i + 1) && reader.is(i + 2, "=") &&
            reader.mentionsColourType(i + 3, end)) {
          known.colourTypes.insert(t[i + 1].text);
        } else if (reader.is(i, "typedef") && end > i + 2 && reader.isName(end - 1) &&
                   reader.mentionsColourType(i + 1, end - 1)) {
          known.colourTypes.insert(t[end - 1].text);
        }
      }
    }
  } while (known.colourTypes.size() != learnt);

  std::vector<std::vector<Declaration>> declarations;
  for (const Tokens& source : sources) declarations.push_back(Reader(source.code, known).declarations());
  const auto holdsColour = [&known](const Tokens& source, const Declaration& declared) {
    return declared.colourType || Reader(source.code, known).givesColour(declared.valueFrom, declared.valueTo);
  };
  const auto macroGivesColour = [&known](const Macro& macro) {
    return Reader(macro.body, known).givesColour(0, macro.body.size());
  };
  do {
    learnt = known.colourNames.size();
    for (std::size_t i = 0; i < sources.size(); ++i) {
      for (const Declaration& declared : declarations[i]) {
        if ((declared.function || isConstantName(declared.name)) && holdsColour(sources[i], declared)) {
          known.colourNames.insert(declared.name);
        }
      }
      for (const Macro& macro : sources[i].macros) {
        if (macroGivesColour(macro)) known.colourNames.insert(macro.name);
      }
    }
  } while (known.colourNames.size() != learnt);

  std::vector<std::vector<Finding>> found(sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    for (const Declaration& declared : declarations[i]) {
      if (!declared.function && hasHue(declared.name) && holdsColour(sources[i], declared)) {
        found[i].push_back({declared.name, declared.line});
      }
    }
    for (const Macro& macro : sources[i].macros) {
      if (hasHue(macro.name) && macroGivesColour(macro)) found[i].push_back({macro.name, macro.line});
    }
    std::sort(found[i].begin(), found[i].end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
  }
  return found;
}

// ---- The sources

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every .cpp and .h below `root`, build folders (any named build, and `leftOut`), node_modules and
// hidden folders left out.
std::vector<fs::path> sourcesBelow(const fs::path& root, const fs::path& leftOut) {
  std::vector<fs::path> found;
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
    const std::string name = entry->path().filename().string();
    std::error_code ignored;
    if (entry->is_directory()) {
      const bool built = name == "build" || (!leftOut.empty() && fs::equivalent(entry->path(), leftOut, ignored));
      if (built || name == "node_modules" || name.starts_with('.')) entry.disable_recursion_pending();
    } else if (entry->is_regular_file() && (name.ends_with(".cpp") || name.ends_with(".h"))) {
      found.push_back(entry->path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The offending names of every source below `root`, a line each: "file:line: name".
std::vector<std::string> checkTree(const fs::path& root, const fs::path& leftOut, std::size_t& read) {
  const std::vector<fs::path> paths = sourcesBelow(root, leftOut);
  std::vector<std::string> texts;
  for (const fs::path& path : paths) {
    auto text = readFile(path);
    if (!text) throw std::runtime_error("cannot read " + path.string());
    texts.push_back(std::move(*text));
  }
  std::vector<Tokens> sources;  // views of `texts`, which no longer moves
  for (const std::string& text : texts) sources.push_back(tokenize(text));
  const auto names = offendingNames(sources);
  std::vector<std::string> offending;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    for (const Finding& found : names[i]) {
      offending.push_back(fs::relative(paths[i], root).generic_string() + ":" + std::to_string(found.line) + ": " +
                          std::string(found.name));
    }
  }
  read = paths.size();
  return offending;
}

// ---- The rule's own checks

// The cases of tests/colour_names_cases.txt: "flag a, b: code", code in which the rule must find
// exactly the names a and b; "pass: code", code in which it must find none; \n parts a case's lines.
// Each case is a source of its own. Returns how many held, or nothing after listing the failures.
std::optional<int> checkCases(const fs::path& file) {
  const auto text = readFile(file);
  if (!text) {
    std::cerr << "cannot read " << file.string() << "\n";
    return std::nullopt;
  }
  std::istringstream lines(*text);
  std::string line;
  int held = 0, failed = 0;
  while (std::getline(lines, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
    std::multiset<std::string> expected;
    std::string code;
    if (line.starts_with("flag ") && line.find(": ") != std::string::npos) {
      const std::size_t colon = line.find(": ");
      std::istringstream names(line.substr(5, colon - 5));
      for (std::string name; std::getline(names, name, ',');) expected.insert(name.substr(name.find_first_not_of(' ')));
      code = line.substr(colon + 2);
    } else if (line.starts_with("pass: ")) {
      code = line.substr(6);
    } else {
      std::cerr << file.string() << ": a case starts with \"flag <names>:\" or \"pass:\": " << line << "\n";
      return std::nullopt;
    }
    for (std::size_t at; (at = code.find("\\n")) != std::string::npos;) code.replace(at, 2, "\n");
    const auto found = offendingNames({tokenize(code)});
    std::multiset<std::string> names;
    for (const Finding& finding : found.front()) names.insert(std::string(finding.name));
    if (names == expected) {
      ++held;
      continue;
    }
    ++failed;
    std::cerr << "the colour check finds [";
    for (const auto& name : names) std::cerr << " " << name;
    std::cerr << " ] where it must find [";
    for (const auto& name : expected) std::cerr << " " << name;
    std::cerr << " ] in:\n" << code << "\n";
  }
  if (failed > 0) return std::nullopt;
  if (held == 0) std::cerr << "no cases in " << file.string() << "\n";
  return held > 0 ? std::optional(held) : std::nullopt;
}

// The rule reads a folder added anywhere, and leaves out the build folders, node_modules and hidden
// folders: a small tree with the same offending constant in each, of which one file must be found.
bool checkFolders() {
  const fs::path root = fs::temp_directory_path() / ("colour_names-" + std::to_string(::getpid()));
  const fs::path leftOut = root / "out";
  const std::string offending = "namespace design {\nconst QColor\n    kRed(220, 0, 0);\n}\n";
  for (const char* file : {"added/deep/palette.h", "build/palette.h", "out/palette.cpp", "tools/node_modules/palette.h",
                           ".git/palette.h", "added/palette.txt"}) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << offending;
  }
  std::size_t read = 0;
  const std::vector<std::string> found = checkTree(root, leftOut, read);
  fs::remove_all(root);
  if (found == std::vector<std::string>{"added/deep/palette.h:3: kRed"} && read == 1) return true;
  std::cerr << "in a tree of folders the colour check reads " << read << " sources and finds:\n";
  for (const auto& line : found) std::cerr << "  " << line << "\n";
  std::cerr << "where it must read added/deep/palette.h alone and find kRed on its line 3\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: colour_names REPOSITORY [BUILD_FOLDER]\n";
    return 2;
  }
  const fs::path repository = argv[1];
  const fs::path build = argc > 2 ? fs::path(argv[2]) : fs::path();
  try {
    const auto cases = checkCases(repository / "tests" / "colour_names_cases.txt");
    if (!cases || !checkFolders()) return 1;
    std::size_t read = 0;
    const std::vector<std::string> offending = checkTree(repository, build, read);
    if (read == 0) {
      std::cerr << "no sources below " << repository.string() << "\n";
      return 1;
    }
    if (!offending.empty()) {
      std::cerr << "colours named by a hue (name the role in the palette, or write the page's RGB inline; "
                   "CONVENTIONS.md):\n";
      for (const auto& line : offending) std::cerr << "  " << line << "\n";
      return 1;
    }
    std::cout << *cases << " cases of the rule hold; " << read
              << " sources name their colours, pens and brushes by role or write them inline\n";
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
