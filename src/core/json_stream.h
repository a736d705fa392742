// A JSON text read a piece at a time, so that reading a long one can be spread over frames.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace omb {

/// What a `JsonStream` finds, in the order of the text. A member returns false to stop the reading, which
/// then counts as broken.
struct JsonEvents {
    virtual ~JsonEvents() = default;
    virtual bool startObject() = 0;
    virtual bool endObject() = 0;
    virtual bool startArray() = 0;
    virtual bool endArray() = 0;
    /// A member's name, decoded; the text may be taken.
    virtual bool key(std::string& text) = 0;
    /// A text value, decoded; it may be taken.
    virtual bool string(std::string& text) = 0;
    /// A number, true, false or null.
    virtual bool scalar() = 0;
    /// Whether the text value that begins now is wanted; one that is not is checked but not kept, and
    /// `string` then has it empty.
    virtual bool wantsText() const { return true; }
};

/// Takes JSON as strictly as our JSON library does: UTF-8 checked in texts, escapes of the standard only,
/// numbers of the standard's form, a byte-order mark only at the start, and nothing after the value but
/// spaces. The work for a piece grows with its length alone, and what is kept between pieces is the text
/// being read and one entry a level of nesting.
class JsonStream {
public:
    explicit JsonStream(JsonEvents& events) : events_(events) {}

    /// Reads on where the last piece stopped. False once the text read is the beginning of no JSON or the
    /// events stopped the reading; nothing more is read then.
    bool read(std::string_view piece);
    /// Whether the text read so far is one whole value. A number at its end is taken as ended.
    bool end();
    bool broken() const { return broken_; }

private:
    enum class Expect { value, valueOrEnd, key, keyOrEnd, colon, commaOrEnd, nothing };
    enum class Token { none, byteOrderMark, string, number, literal };
    enum class Escape { none, start, code, lowStart, lowU, lowCode };
    enum class Number { minus, zero, whole, point, fraction, exponent, exponentSign, exponentDigits };

    std::size_t readString(std::string_view piece, std::size_t at);
    std::size_t readNumber(std::string_view piece, std::size_t at);
    bool readEscaped(char byte);
    bool readStructure(char byte);
    bool startValue(char byte);
    bool close(char bracket);
    bool endValue(bool accepted);
    void startNumber(char byte);
    void addDigit(char byte, bool fraction);
    bool isNumberFinite() const;
    bool fail();
    void appendCodePoint(char32_t code);
    void keep(char byte) {
        if (keepsText_) text_ += byte;
    }

    JsonEvents& events_;
    bool broken_ = false;
    bool started_ = false;
    Expect expect_ = Expect::value;
    Token token_ = Token::none;
    /// One entry a level: whether it is an object.
    std::vector<bool> open_;

    /// Of the text being read: whether it is a member's name, whether it is kept, the bytes still due in its
    /// UTF-8 sequence and the range of the next one, what has been kept of it, and the escape being read
    /// with, of a \u escape, its digits so far and the first half of a pair.
    bool isKey_ = false;
    bool keepsText_ = true;
    int followers_ = 0;
    unsigned char lowest_ = 0x80;
    unsigned char highest_ = 0xBF;
    std::string text_;
    Escape escape_ = Escape::none;
    int hexDigits_ = 0;
    char32_t code_ = 0;
    char32_t highSurrogate_ = 0;

    std::string_view literal_;
    std::size_t literalAt_ = 0;

    Number number_ = Number::minus;
    /// Enough of the number being read to tell whether it is too large for a double, which the library
    /// refuses: its first significant digits, whether any that follow them are not 0, the power of ten of
    /// its first significant digit's place, and its exponent.
    std::string digits_;
    bool nonzeroAfterDigits_ = false;
    long long place_ = 0;
    long long exponent_ = 0;
    bool negativeExponent_ = false;
};

}  // namespace omb
