// A text of fixed capacity: a longer value is cut to N characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Construction from text and assignment of text both go through substr(0, N), so text_ never holds
// more than N bytes: with N = 3, "ABCD" is kept as "ABC".
template <std::size_t N> class ShortString {
public:
    ShortString() = default;
    ShortString(std::string_view text) : text_(text.substr(0, N)) {}
    ShortString(const char* text) : ShortString(std::string_view(text)) {}
    ShortString(const std::string& text) : ShortString(std::string_view(text)) {}

    ShortString& operator=(std::string_view text) {
        text_.assign(text.substr(0, N));
        return *this;
    }
    // The explicit string_view picks the cutting overload above; assigning the bare pointer would
    // call this operator again without end.
    ShortString& operator=(const char* text) { return *this = std::string_view(text); }
    ShortString& operator=(const std::string& text) { return *this = std::string_view(text); }

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    operator std::string_view() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    static constexpr std::size_t Capacity = N;

    friend bool operator==(const ShortString& a, const ShortString& b) { return a.text_ == b.text_; }
    // b is compared uncut, so a b longer than N never matches, even when its first N characters
    // do.
    friend bool operator==(const ShortString& a, std::string_view b) { return a.text_ == b; }

private:
    std::string text_;
};
