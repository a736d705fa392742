/*
 * Checks and decodes a JSON text byte by byte and reports what it finds to the events. `read`
 * hands the bytes to the reader for `token_`; between tokens `readStructure` judges one byte by
 * `expect_`, and `open_` tells objects from arrays. Each value finishes in `endValue`, which
 * resets `token_` and sets what may follow. The state of a half-read token lives in members, so a
 * piece may end anywhere, even inside an escape or a UTF-8 sequence. The first failure sets
 * `broken_`, which nothing here clears.
 */
#include "core/json_stream.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace omb {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isSpace(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

/// Bytes that stand for themselves in a text.
bool isPlain(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x20 && value < 0x80 && byte != '"' && byte != '\\';
}

int hexValue(char byte) {
    if (isDigit(byte)) return byte - '0';
    if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
    return -1;
}

/// More than a double needs to be rounded correctly, however near the largest it lies.
constexpr std::size_t mostSignificantDigits = 800;
/// Any number whose first significant digit lies this many places before the point is too large for a
/// double, and none of fewer.
constexpr long long largestPlace = 309;

bool isHighSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDBFF;
}

bool isLowSurrogate(char32_t code) {
    return code >= 0xDC00 && code <= 0xDFFF;
}

}  // namespace

bool JsonStream::read(std::string_view piece) {
    std::size_t at = 0;
    if (!started_ && !piece.empty()) {
        started_ = true;
        // No byte is taken here: the loop below compares all three bytes of the mark, so a mark
        // split between pieces is still matched.
        if (piece[0] == byteOrderMark[0]) {
            token_ = Token::byteOrderMark;
            literal_ = byteOrderMark;
            literalAt_ = 0;
        }
    }
    while (at < piece.size() && !broken_) {
        switch (token_) {
            case Token::none:
                while (at < piece.size() && isSpace(piece[at])) ++at;
                if (at < piece.size() && !readStructure(piece[at++])) return fail();
                break;
            case Token::string: at = readString(piece, at); break;
            case Token::number: at = readNumber(piece, at); break;
            case Token::byteOrderMark:
            case Token::literal:
                if (piece[at++] != literal_[literalAt_++]) return fail();
                if (literalAt_ < literal_.size()) break;
                if (token_ == Token::byteOrderMark) {
                    token_ = Token::none;
                } else if (!endValue(events_.scalar())) {
                    return false;
                }
                break;
        }
    }
    return !broken_;
}

// A number has no closing byte, so one that ends the text, such as `12`, is still open here and
// gets its `scalar` event now. A half-made one such as `-`, `1.` or `1e+` fails. For `[1` the
// number is ended too, but `expect_` is then `commaOrEnd` and the answer is false.
bool JsonStream::end() {
    if (token_ == Token::number && !broken_) {
        const bool whole = number_ == Number::zero || number_ == Number::whole ||
                           number_ == Number::fraction || number_ == Number::exponentDigits;
        if (!whole || !isNumberFinite() || !endValue(events_.scalar())) return fail();
    }
    return !broken_ && token_ == Token::none && expect_ == Expect::nothing;
}

bool JsonStream::readStructure(char byte) {
    switch (expect_) {
        case Expect::value: return startValue(byte);
        case Expect::valueOrEnd: return byte == ']' ? close(byte) : startValue(byte);
        case Expect::keyOrEnd:
            if (byte == '}') return close(byte);
            [[fallthrough]];
        case Expect::key:
            if (byte != '"') return false;
            token_ = Token::string;
            isKey_ = keepsText_ = true;
            text_.clear();
            return true;
        case Expect::colon: expect_ = Expect::value; return byte == ':';
        case Expect::commaOrEnd:
            if (byte != ',') return close(byte);
            // `open_` has an entry here, since `endValue` sets `commaOrEnd` only when it does. A
            // closing bracket is no choice after a comma, so `[1,]` and `{"a":1,}` fail.
            expect_ = open_.back() ? Expect::key : Expect::value;
            return true;
        case Expect::nothing: return false;
    }
    return false;
}

bool JsonStream::startValue(char byte) {
    switch (byte) {
        case '{':
            open_.push_back(true);
            expect_ = Expect::keyOrEnd;
            return events_.startObject();
        case '[':
            open_.push_back(false);
            expect_ = Expect::valueOrEnd;
            return events_.startArray();
        case '"':
            token_ = Token::string;
            isKey_ = false;
            keepsText_ = events_.wantsText();
            text_.clear();
            return true;
        case 't': literal_ = "true"; break;
        case 'f': literal_ = "false"; break;
        case 'n': literal_ = "null"; break;
        default:
            if (byte != '-' && !isDigit(byte)) return false;
            startNumber(byte);
            return true;
    }
    token_ = Token::literal;
    // The first letter chose the literal, so matching goes on from the second.
    literalAt_ = 1;
    return true;
}

bool JsonStream::close(char bracket) {
    if (open_.empty() || bracket != (open_.back() ? '}' : ']')) return false;
    const bool wasObject = open_.back();
    // Popped before `endValue`, which has to see the outer level: after the inner `]` of `[[1]]`
    // one entry is left, and a comma or `]` may follow.
    open_.pop_back();
    return endValue(wasObject ? events_.endObject() : events_.endArray());
}

// `accepted` is the event's answer, so the event has run before the state moves on. With no level
// open the whole value is done, and any further byte but a space fails.
bool JsonStream::endValue(bool accepted) {
    token_ = Token::none;
    expect_ = open_.empty() ? Expect::nothing : Expect::commaOrEnd;
    return accepted || fail();
}

bool JsonStream::fail() {
    broken_ = true;
    return false;
}

std::size_t JsonStream::readString(std::string_view piece, std::size_t at) {
    while (at < piece.size()) {
        if (followers_ == 0 && escape_ == Escape::none) {
            const auto plain = std::find_if_not(piece.begin() + at, piece.end(), isPlain);
            const auto run = static_cast<std::size_t>(plain - piece.begin()) - at;
            if (keepsText_) text_.append(piece, at, run);
            at += run;
            if (at == piece.size()) break;
        }
        const char byte = piece[at++];
        const auto value = static_cast<unsigned char>(byte);
        if (followers_ > 0) {
            if (value < lowest_ || value > highest_) return fail(), at;
            keep(byte);
            --followers_;
            // Only the second byte of a sequence can have a narrowed range; those after it take
            // 0x80 to 0xBF.
            lowest_ = 0x80;
            highest_ = 0xBF;
            continue;
        }
        if (escape_ != Escape::none) {
            if (!readEscaped(byte)) return fail(), at;
            continue;
        }
        if (byte == '\\') {
            escape_ = Escape::start;
            continue;
        }
        if (byte == '"') {
            endValue(isKey_ ? events_.key(text_) : events_.string(text_));
            // `endValue` has just set `commaOrEnd`, which is right after a value but not after a
            // name, so this has to come second.
            if (isKey_ && !broken_) expect_ = Expect::colon;
            return at;
        }
        // The first byte of a sequence tells how many follow, and narrows the second so that every code
        // point has one form alone and none is a surrogate or past the last.
        if (value >= 0xC2 && value <= 0xDF) {
            followers_ = 1;
        } else if (value >= 0xE0 && value <= 0xEF) {
            followers_ = 2;
            // E0 80 80 would be a longer form of U+0000; from A0 on the code point is at least
            // U+0800, the least that needs three bytes.
            if (value == 0xE0) lowest_ = 0xA0;
            // ED A0 80 would be the surrogate U+D800.
            if (value == 0xED) highest_ = 0x9F;
        } else if (value >= 0xF0 && value <= 0xF4) {
            followers_ = 3;
            if (value == 0xF0) lowest_ = 0x90;
            // F4 90 80 80 would be U+110000, past the last code point.
            if (value == 0xF4) highest_ = 0x8F;
        } else {
            return fail(), at;
        }
        keep(byte);
    }
    return at;
}

bool JsonStream::readEscaped(char byte) {
    switch (escape_) {
        case Escape::start: {
            // The two strings run in step: `n` is at index 5 of the first, and index 5 of the
            // second is the line feed.
            constexpr std::string_view escaped = "\"\\/bfnrt";
            constexpr std::string_view meant = "\"\\/\b\f\n\r\t";
            escape_ = Escape::none;
            if (byte == 'u') {
                escape_ = Escape::code;
                hexDigits_ = 0;
                code_ = 0;
                return true;
            }
            const auto which = escaped.find(byte);
            if (which == std::string_view::npos) return false;
            keep(meant[which]);
            return true;
        }
        case Escape::lowStart: escape_ = Escape::lowU; return byte == '\\';
        case Escape::lowU:
            escape_ = Escape::lowCode;
            hexDigits_ = 0;
            code_ = 0;
            return byte == 'u';
        case Escape::code:
        case Escape::lowCode: {
            const int digit = hexValue(byte);
            if (digit < 0) return false;
            code_ = code_ * 16 + static_cast<char32_t>(digit);
            if (++hexDigits_ < 4) return true;
            if (escape_ == Escape::lowCode) {
                escape_ = Escape::none;
                if (!isLowSurrogate(code_)) return false;
                appendCodePoint(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (code_ - 0xDC00));
                return true;
            }
            if (isLowSurrogate(code_)) return false;
            if (isHighSurrogate(code_)) {
                highSurrogate_ = code_;
                escape_ = Escape::lowStart;
                return true;
            }
            escape_ = Escape::none;
            appendCodePoint(code_);
            return true;
        }
        case Escape::none: break;
    }
    return false;
}

// Writes the code point as UTF-8, with six bits in each byte after the first: U+00E9 gives C3 A9,
// and U+1F600 gives F0 9F 98 80.
void JsonStream::appendCodePoint(char32_t code) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (code < 0x80) {
        keep(byte(code));
    } else if (code < 0x800) {
        keep(byte(0xC0 | (code >> 6)));
        keep(byte(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        keep(byte(0xE0 | (code >> 12)));
        keep(byte(0x80 | ((code >> 6) & 0x3F)));
        keep(byte(0x80 | (code & 0x3F)));
    } else {
        keep(byte(0xF0 | (code >> 18)));
        keep(byte(0x80 | ((code >> 12) & 0x3F)));
        keep(byte(0x80 | ((code >> 6) & 0x3F)));
        keep(byte(0x80 | (code & 0x3F)));
    }
}

void JsonStream::startNumber(char byte) {
    token_ = Token::number;
    number_ = Number::minus;
    digits_.clear();
    nonzeroAfterDigits_ = negativeExponent_ = false;
    place_ = exponent_ = 0;
    if (byte == '-') return;
    number_ = byte == '0' ? Number::zero : Number::whole;
    addDigit(byte, false);
}

// Keeps the value as 0.`digits_` times ten to the power `place_`: 12.5 gives digits 125 and place
// 2, 0.0012 gives 12 and -2. Zeros before the first significant digit are not stored, and only
// those after the point move `place_`.
void JsonStream::addDigit(char byte, bool fraction) {
    if (digits_.empty() && byte == '0') {
        if (fraction) --place_;
        return;
    }
    if (!fraction) ++place_;
    if (digits_.size() < mostSignificantDigits) {
        digits_ += byte;
    } else {
        nonzeroAfterDigits_ = nonzeroAfterDigits_ || byte != '0';
    }
}

// Decides by the place alone where it can: 1e309 has place 310 and is refused without a
// conversion. At place 309 `strtod` settles it: 1e308 becomes 0.1e309 and is finite, 2e308 becomes
// 0.2e309 and is not.
bool JsonStream::isNumberFinite() const {
    if (digits_.empty()) return true;
    const long long place = place_ + (negativeExponent_ ? -exponent_ : exponent_);
    if (place != largestPlace) return place < largestPlace;
    // The appended 1 lets dropped nonzero digits still count when the value is rounded.
    const std::string near = "0." + digits_ + (nonzeroAfterDigits_ ? "1" : "") + "e" + std::to_string(place);
    return std::isfinite(std::strtod(near.c_str(), nullptr));
}

// The byte that ends a number is not consumed: `at` still points to it, and `read` passes it to
// `readStructure`, as with the `]` of `[1]`. When the piece runs out first, `number_` and the
// digits wait for the next one.
std::size_t JsonStream::readNumber(std::string_view piece, std::size_t at) {
    // An exponent past this tells no more, since a number holds fewer digits than it.
    constexpr long long largestExponent = 1LL << 40;
    for (; at < piece.size(); ++at) {
        const char byte = piece[at];
        const bool digit = isDigit(byte);
        const bool exponent = byte == 'e' || byte == 'E';
        switch (number_) {
            case Number::minus:
                if (!digit) return fail(), at;
                number_ = byte == '0' ? Number::zero : Number::whole;
                addDigit(byte, false);
                continue;
            case Number::zero:
            case Number::whole:
                if (digit && number_ == Number::whole) {
                    addDigit(byte, false);
                    continue;
                }
                // No digit may follow a leading zero, so 01 fails.
                if (digit) return fail(), at;
                if (byte == '.') {
                    number_ = Number::point;
                    continue;
                }
                break;
            case Number::point:
                if (!digit) return fail(), at;
                number_ = Number::fraction;
                addDigit(byte, true);
                continue;
            case Number::fraction:
                if (!digit) break;
                addDigit(byte, true);
                continue;
            case Number::exponent:
                if (byte == '+' || byte == '-') {
                    number_ = Number::exponentSign;
                    negativeExponent_ = byte == '-';
                    continue;
                }
                [[fallthrough]];
            case Number::exponentSign:
            case Number::exponentDigits:
                if (!digit && number_ != Number::exponentDigits) return fail(), at;
                // The finite check comes first, so a number too large for a double gives no event.
                if (!digit) return endValue(isNumberFinite() && events_.scalar()), at;
                number_ = Number::exponentDigits;
                // The cap keeps the multiplication from overflowing, however many digits follow.
                exponent_ = std::min(exponent_ * 10 + (byte - '0'), largestExponent);
                continue;
        }
        // A whole number or a fraction goes on to its exponent, or has ended at this byte.
        if (exponent) {
            number_ = Number::exponent;
            continue;
        }
        return endValue(isNumberFinite() && events_.scalar()), at;
    }
    return at;
}

}  // namespace omb
