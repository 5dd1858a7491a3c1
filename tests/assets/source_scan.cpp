/*
 * Turns C++ source text into a list of asset references and checks such references against a
 * manifest. The Lexer walks the text once and yields string literals with their offsets and lines.
 * assetReferences then sorts them by their text alone, or, for font names, by the source around
 * them, so the offsets must belong to the same source it was given. manifestCovers matches by the
 * kind assigned there: exact name, ending, regular expression or font entry.
 */
#include "source_scan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <regex>

namespace tumblekin::asset_scan {
namespace {

constexpr std::array<std::string_view, 5> kAssetExtensions{".png", ".m4a", ".mp3", ".plist",
                                                           ".ttf"};

// The cast matters because isalnum is undefined for negative values, which a plain char can hold
// for bytes of non-ASCII text.
bool isIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

char decodeEscape(char c) {
    switch (c) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'r':
            return '\r';
        case '0':
            return '\0';
        default:
            return c;  // \\ \" \' and the rest stand for themselves here
    }
}

// Reads the source once, keeping track of comments, literals and lines.
class Lexer {
  public:
    explicit Lexer(std::string_view source) : s_(source) {}

    // Comments are tested before quotes, so a quote inside a comment opens nothing. A literal's
    // prefix has already gone by as ordinary characters when its quote is reached; readString
    // looks back for it.
    std::vector<StringLiteral> literals() {
        std::vector<StringLiteral> found;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (startsWith("//")) {
                skipTo('\n');
            } else if (startsWith("/*")) {
                skipBlockComment();
            } else if (c == '"') {
                StringLiteral literal = readString();
                joinAdjacent(literal);
                found.push_back(std::move(literal));
            } else if (c == '\'' && (i_ == 0 || !isIdentifierChar(s_[i_ - 1]))) {
                skipCharLiteral();  // a quote after a digit is a digit separator: 1'000
            } else {
                advance();
            }
        }
        return found;
    }

  private:
    bool startsWith(std::string_view text) const { return s_.substr(i_, text.size()) == text; }

    // line_ grows only here, which is why comments, raw strings and the white space between
    // literals are walked one character at a time.
    void advance() {
        if (s_[i_] == '\n') {
            ++line_;
        }
        ++i_;
    }

    // Leaves i_ on the stop character itself, so the newline after a line comment is still counted
    // by the main loop.
    void skipTo(char stop) {
        while (i_ < s_.size() && s_[i_] != stop) {
            advance();
        }
    }

    void skipBlockComment() {
        i_ += 2;
        while (i_ < s_.size() && !startsWith("*/")) {
            advance();
        }
        // Clamped, so a comment that is never closed ends the scan at the end of the source.
        i_ = std::min(i_ + 2, s_.size());
    }

    void skipCharLiteral() {
        ++i_;
        while (i_ < s_.size() && s_[i_] != '\'' && s_[i_] != '\n') {
            // A backslash takes the next character along, so the escaped quote in '\'' does not
            // end the literal.
            i_ += s_[i_] == '\\' ? 2 : 1;
        }
        ++i_;
    }

    // The identifier glued to the opening quote: "", "u8", "R", "u8R", "L"...
    std::string_view prefixBefore(std::size_t quote) const {
        std::size_t start = quote;
        while (start > 0 && isIdentifierChar(s_[start - 1])) {
            --start;
        }
        return s_.substr(start, quote - start);
    }

    static bool isRawPrefix(std::string_view prefix) {
        return prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" ||
               prefix == "LR";
    }

    StringLiteral readString() {
        StringLiteral literal;
        literal.line = line_;
        const std::string_view prefix = prefixBefore(i_);
        literal.begin = i_ - prefix.size();
        ++i_;
        if (isRawPrefix(prefix)) {
            readRawBody(literal);
        } else {
            readCookedBody(literal);
        }
        literal.end = i_;
        return literal;
    }

    // Starts just after the opening quote and steps over the closing one if it is there. A bare
    // newline also ends the text, so an unclosed quote does not swallow the following lines.
    void readCookedBody(StringLiteral& literal) {
        while (i_ < s_.size() && s_[i_] != '"' && s_[i_] != '\n') {
            if (s_[i_] == '\\' && i_ + 1 < s_.size()) {
                literal.text += decodeEscape(s_[i_ + 1]);
                i_ += 2;
            } else {
                literal.text += s_[i_++];
            }
        }
        if (i_ < s_.size() && s_[i_] == '"') {
            ++i_;
        }
    }

    void readRawBody(StringLiteral& literal) {
        const std::size_t open = s_.find('(', i_);
        if (open == std::string_view::npos) {
            i_ = s_.size();
            return;
        }
        // The characters between the quote and the parenthesis are the delimiter: for R"x(a"b)x"
        // it is x, the closing mark is )x" and the text is a"b, with no escapes decoded.
        const std::string closing = ")" + std::string(s_.substr(i_, open - i_)) + "\"";
        const std::size_t close = s_.find(closing, open + 1);
        const std::size_t stop = close == std::string_view::npos ? s_.size() : close;
        literal.text = std::string(s_.substr(open + 1, stop - open - 1));
        while (i_ < std::min(stop + closing.size(), s_.size())) {
            advance();
        }
    }

    // "Playarea_abs_" "up_%d.png" is one literal to the compiler.
    void joinAdjacent(StringLiteral& literal) {
        // Looks ahead with next and moves i_ only once another quote is found, so a literal with
        // no follower keeps its own end. The joined literal keeps the line and begin of its first
        // part; the loop takes in a third part and more.
        while (true) {
            std::size_t next = i_;
            while (next < s_.size() && std::isspace(static_cast<unsigned char>(s_[next]))) {
                ++next;
            }
            if (next >= s_.size() || s_[next] != '"') {
                return;
            }
            while (i_ < next) {
                advance();
            }
            const StringLiteral more = readString();
            literal.text += more.text;
            literal.end = more.end;
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
    int line_ = 1;
};

// The size test comes first because the subtraction would wrap around for a text shorter than the
// ending. The comparison is case-sensitive.
bool endsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

bool hasAssetExtension(std::string_view text) {
    return std::any_of(kAssetExtensions.begin(), kAssetExtensions.end(),
                       [text](std::string_view ext) { return endsWith(text, ext); });
}

// printf conversions (%d, %02d, %s...) and format fields ({}, {:02}).
const std::regex& placeholderPattern() {
    static const std::regex pattern(R"(%[-+ #0-9]*[diusx]|\{[^{}]*\})");
    return pattern;
}

// The whole text must match, which rules out an empty text, a leading digit, and spaces or dots
// anywhere.
bool looksLikeFontName(std::string_view text) {
    static const std::regex pattern(R"([A-Za-z][A-Za-z0-9_-]*)");
    return std::regex_match(text.begin(), text.end(), pattern);
}

// The text of the statement before offset: back to the last ';' but no farther than a few
// lines, so that a table row still sees the type it initialises.
std::string_view statementBefore(std::string_view source, std::size_t offset) {
    // The window is 300 characters. For offset 1000 a semicolon at 900 gives a start of 901, while
    // one at 650 is too far back and the start is 700.
    const std::size_t from = offset > 300 ? offset - 300 : 0;
    const std::size_t semicolon = source.rfind(';', offset);
    const std::size_t start =
        semicolon == std::string_view::npos || semicolon < from ? from : semicolon + 1;
    return source.substr(start, offset - start);
}

// A font name is a bare word handed to a label or font setting: followed by a size inside a
// label call ("Label::create(text, "BradBunR", 50)"), or given to something named after a font
// (kClockFont = "LiquidCrystal-Bold", setFontName("BradBunR")).
bool isFontNameUse(std::string_view source, const StringLiteral& literal) {
    if (!looksLikeFontName(literal.text)) {
        return false;
    }
    static const std::regex sizeFollows(R"(^\s*,\s*[0-9])");
    static const std::regex labelCall(R"(Label|label|Font|font|TTF)");
    static const std::regex fontTarget(R"([Ff]ont\w*\s*(=|\(|\{)\s*$)");
    // In Label::create(text, "BradBunR", 50) this holds ", 50)" and what follows, which
    // sizeFollows accepts, and the text before contains Label. For kClockFont =
    // "LiquidCrystal-Bold" there is no size, so fontTarget decides: its closing $ requires the
    // font-named target to stand directly before the literal.
    const std::string after(source.substr(literal.end, 16));
    const std::string before(statementBefore(source, literal.begin));
    if (std::regex_search(after, sizeFollows) && std::regex_search(before, labelCall)) {
        return true;
    }
    return std::regex_search(before, fontTarget);
}

// Escapes the characters that are special in a regular expression, so the dot in ".png" matches
// only a dot.
void appendEscaped(std::string& regex, std::string_view text) {
    for (const char c : text) {
        if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos) {
            regex += '\\';
        }
        regex += c;
    }
}

// "Bomb_Animation%d.png" becomes Bomb_Animation[0-9]+\.png.
std::string regexFromPattern(const std::string& pattern) {
    std::string regex;
    std::size_t last = 0;
    for (std::sregex_iterator it(pattern.begin(), pattern.end(), placeholderPattern()), end;
         it != end; ++it) {
        // For "Bomb_Animation%d.png" the field is at 14 with length 2: characters 0 to 13 are
        // copied escaped, last becomes 16, and the tail ".png" is added after the loop.
        const auto at = static_cast<std::size_t>(it->position());
        appendEscaped(regex, std::string_view(pattern).substr(last, at - last));
        const std::string field = it->str();
        // A %s or a brace field can stand for any text, and the literal does not show the
        // argument's type, so both accept one or more characters of any sort.
        regex += field.back() == 's' || field.front() == '{' ? ".+" : "[0-9]+";
        last = at + static_cast<std::size_t>(it->length());
    }
    appendEscaped(regex, std::string_view(pattern).substr(last));
    return regex;
}

}  // namespace

// The literals own their text, so the result may outlive the source; only the offsets need it.
std::vector<StringLiteral> stringLiterals(std::string_view source) {
    return Lexer(source).literals();
}

std::vector<AssetReference> assetReferences(std::string_view source) {
    std::vector<AssetReference> references;
    for (const StringLiteral& literal : stringLiterals(source)) {
        const std::string& text = literal.text;
        if (hasAssetExtension(text)) {
            ReferenceKind kind = ReferenceKind::FileName;
            // Placeholders are tested before the first character, so "%d.png" is a pattern and not
            // a fragment. front() is valid because a text with an asset extension is not empty.
            if (std::regex_search(text, placeholderPattern())) {
                kind = ReferenceKind::Pattern;
            } else if (!std::isalnum(static_cast<unsigned char>(text.front()))) {
                kind = ReferenceKind::Fragment;
            }
            references.push_back({text, kind, literal.line});
        } else if (isFontNameUse(source, literal)) {
            references.push_back({text, ReferenceKind::FontName, literal.line});
        }
    }
    return references;
}

bool manifestCovers(const Manifest& manifest, const AssetReference& reference) {
    const auto any = [&manifest](auto&& predicate) {
        return std::any_of(manifest.entries.begin(), manifest.entries.end(), predicate);
    };
    switch (reference.kind) {
        case ReferenceKind::FileName:
            return manifest.find(reference.text) != nullptr;
        case ReferenceKind::Fragment:
            return any([&](const ManifestEntry& entry) {
                // The entry must be strictly longer: a file named exactly "_1.png" does not cover
                // the fragment "_1.png", which needs something in front.
                return entry.name.size() > reference.text.size() &&
                       endsWith(entry.name, reference.text);
            });
        case ReferenceKind::Pattern: {
            const std::regex names(regexFromPattern(reference.text));
            // regex_match requires the whole entry name to fit, so a name that merely contains the
            // pattern does not count.
            return any(
                [&](const ManifestEntry& entry) { return std::regex_match(entry.name, names); });
        }
        case ReferenceKind::FontName:
            return any([&](const ManifestEntry& entry) {
                // The kind is checked too, so another sort of asset with the same name does not
                // cover a font.
                return entry.kind == AssetKind::Font &&
                       (entry.name == reference.text || entry.name == reference.text + ".ttf");
            });
    }
    return false;
}

std::string_view referenceKindName(ReferenceKind kind) {
    switch (kind) {
        case ReferenceKind::FileName:
            return "file name";
        case ReferenceKind::Pattern:
            return "name pattern";
        case ReferenceKind::Fragment:
            return "end of a name";
        case ReferenceKind::FontName:
            return "font name";
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return "reference";
}

}  // namespace tumblekin::asset_scan
