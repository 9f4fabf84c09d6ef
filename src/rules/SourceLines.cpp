/*
 * Finds out on which line of a Lua config file a table entry stands, without running the file. The
 * text is first cut into tokens, which drops spaces and comments but keeps line numbers; scan then
 * walks the tokens with a stack of open table constructors and files the line of an entry under
 * its joined keys. lineOf builds its search key in the same form, so both sides must keep ending
 * every key with a newline. It finds nothing until scan has run, and scan adds to `lines` without
 * clearing it.
 */
#include "rules/SourceLines.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

struct Token {
    enum Kind { Name, String, Number, Symbol } kind;
    std::string text;
    int line;
};

// The level of a long bracket starting at i ("[[" is 0, "[=[" is 1), or -1.
int longBracketLevel(const std::string& text, size_t i)
{
    if (text[i] != '[')
        return -1;
    size_t j = i + 1;
    while (j < text.size() && text[j] == '=')
        ++j;
    // For "[==[" at index 0, j stops at 3 and the level is 3 - 0 - 1 = 2; "[a" or a "[" that ends
    // the text gives -1.
    return j < text.size() && text[j] == '[' ? static_cast<int>(j - i - 1) : -1;
}

// Skips a long bracket of that level opening at i; returns the index after it.
size_t skipLongBracket(const std::string& text, size_t i, int level, int* line, std::string* content)
{
    const std::string close = "]" + std::string(static_cast<size_t>(level), '=') + "]";
    // The opening bracket is level + 2 characters wide: after "[=[" at index 0 the content starts
    // at 3, and the search runs to "]=]". A bracket that is never closed reaches to the end of the
    // text.
    const size_t start = i + static_cast<size_t>(level) + 2;
    size_t end = text.find(close, start);
    if (end == std::string::npos)
        end = text.size();
    // The caller's line count moves past the bracket here, because tokenize jumps over the whole
    // of it and never sees its newlines.
    for (size_t k = i; k < end; ++k)
        *line += text[k] == '\n';
    if (content)
        *content = text.substr(start, end - start);
    // For an unclosed bracket end is already the text's size, so adding the width of the closing
    // one would point beyond the text.
    return std::min(text.size(), end + close.size());
}

std::vector<Token> tokenize(const std::string& text)
{
    std::vector<Token> tokens;
    int line = 1;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (text.compare(i, 2, "--") == 0) {
            // A comment is tried before the symbols, or "--" would come out as two minus signs. A
            // line comment stops at its newline, which the next round counts.
            const int level = i + 2 < text.size() ? longBracketLevel(text, i + 2) : -1;
            if (level >= 0)
                i = skipLongBracket(text, i + 2, level, &line, nullptr);
            else
                i = std::min(text.size(), text.find('\n', i));
        } else if (longBracketLevel(text, i) >= 0) {
            // The token is made before the skip moves `line` on, so a string over several lines
            // carries the line it starts on.
            Token token{Token::String, "", line};
            i = skipLongBracket(text, i, longBracketLevel(text, i), &line, &token.text);
            tokens.push_back(token);
        } else if (c == '"' || c == '\'') {
            Token token{Token::String, "", line};
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i) {
                // The character after a backslash is taken without being compared with the quote,
                // so an escaped quote does not end the string. An escaped newline still counts as
                // a line.
                if (text[i] == '\\' && i + 1 < text.size())
                    line += text[++i] == '\n';
                token.text += text[i];
            }
            ++i;
            tokens.push_back(token);
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const size_t start = i;
            while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
                ++i;
            tokens.push_back({Token::Name, text.substr(start, i - start), line});
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            const size_t start = i;
            // A sign belongs to the number only right after an exponent letter: "1e-5" is one
            // token, while "1-5" gives three. Reading text[i - 1] is in range because the first
            // character is a digit.
            while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '.' ||
                                       ((text[i] == '-' || text[i] == '+') && (text[i - 1] == 'e' || text[i - 1] == 'E'))))
                ++i;
            tokens.push_back({Token::Number, text.substr(start, i - start), line});
        } else {
            // Only "==" matters: it must not read as an assignment.
            const size_t length = text.compare(i, 2, "==") == 0 ? 2 : 1;
            // Other operators fall apart into single characters. In "a ~= b" the name is followed
            // by "~", so it does not read as an assignment either.
            tokens.push_back({Token::Symbol, text.substr(i, length), line});
            i += length;
        }
    }
    return tokens;
}

bool is(const std::vector<Token>& tokens, size_t i, const char* symbol)
{
    return i < tokens.size() && tokens[i].kind == Token::Symbol && tokens[i].text == symbol;
}

// A number key as the config library names it: integers as their digits.
std::string keyText(const Token& token)
{
    if (token.kind != Token::Number)
        return token.text;
    // Going through a double makes different spellings of a key equal: `[2.0]` and `[2]` both
    // become "2".
    const double value = std::strtod(token.text.c_str(), nullptr);
    std::ostringstream text;
    text.precision(14);
    text << value;
    return text.str();
}

std::string joined(const std::vector<std::string>& keys, size_t count)
{
    std::string path;
    for (size_t i = 0; i < count; ++i)
        path += keys[i] + '\n';
    return path;
}

} // namespace

bool SourceLines::scan(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    text << file.rdbuf();
    const std::vector<Token> tokens = tokenize(text.str());

    // One frame per open table constructor; the chunk itself is the first,
    // whose entries are its assignments.
    struct Frame {
        std::string path;
        std::string key;
        int position = 0;
        int brackets = 0;
        bool entryStart = true;
    };
    std::vector<Frame> frames(1);
    for (size_t i = 0; i < tokens.size(); ++i) {
        Frame& frame = frames.back();
        const Token& token = tokens[i];
        const bool chunk = frames.size() == 1;
        std::string key;
        size_t skip = 0;
        if (frame.brackets == 0 && token.kind == Token::Name && is(tokens, i + 1, "=") &&
            (frame.entryStart || chunk) && !(i > 0 && tokens[i - 1].text == "local")) {
            key = token.text;
            skip = 1;
        } else if (frame.entryStart && !chunk && is(tokens, i, "[") && i + 3 < tokens.size() &&
                   tokens[i + 1].kind != Token::Symbol && is(tokens, i + 2, "]") && is(tokens, i + 3, "=")) {
            key = keyText(tokens[i + 1]);
            skip = 3;
        } else if (frame.entryStart && !chunk && !is(tokens, i, "}")) {
            // No key was written, so the entry gets the next position. Keyed entries do not raise
            // the count: in `{a = 1, 5, 6}` the 5 is entry 1 and the 6 is entry 2.
            key = std::to_string(++frame.position);
        }
        if (!key.empty()) {
            frame.key = key;
            frame.entryStart = false;
            // emplace keeps the first line filed for a path; a repeated entry does not replace it.
            // For `entity = { cat = {} }` the paths are "entity\n" and "entity\ncat\n".
            lines.emplace(frame.path + key + '\n', token.line);
            // A list entry's first token is its value, still to be read.
            if (skip > 0) {
                i += skip;
                continue;
            }
        }
        if (is(tokens, i, "{")) {
            Frame inner;
            inner.path = frame.path + frame.key + '\n';
            // This may move the frames in memory, so `frame` must not be used after it in this
            // round.
            frames.push_back(inner);
        } else if (is(tokens, i, "}") && !chunk) {
            frames.pop_back();
        } else if (is(tokens, i, "(") || is(tokens, i, "[")) {
            // Inside brackets a comma separates arguments, not entries: `{f(1, 2), 3}` has two
            // entries.
            ++frame.brackets;
        } else if ((is(tokens, i, ")") || is(tokens, i, "]")) && frame.brackets > 0) {
            --frame.brackets;
        } else if ((is(tokens, i, ",") || is(tokens, i, ";")) && frame.brackets == 0 && !chunk) {
            frame.entryStart = true;
        }
    }
    return true;
}

int SourceLines::lineOf(const std::vector<std::string>& keys) const
{
    // The last key is dropped until a path is found: with only "entity\ncat\n" filed, the keys
    // entity, cat, name give the line of cat.
    for (size_t count = keys.size(); count > 0; --count) {
        const auto found = lines.find(joined(keys, count));
        if (found != lines.end())
            return found->second;
    }
    return 1;
}
