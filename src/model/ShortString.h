// A text of fixed capacity: a longer value is cut to N characters. With
// Trimmed, the text is held as the files give it back: blanks (and the control
// characters the readers trim with them) removed on both sides, before and
// after the cut. So a name "HEA 100" followed by blanks is "HEA 100" before a
// save as after it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

template <std::size_t N, bool Trimmed = false> class ShortString {
public:
    ShortString() = default;
    ShortString(std::string_view text) : text_(Held(text)) {}
    ShortString(const char* text) : ShortString(std::string_view(text)) {}
    ShortString(const std::string& text) : ShortString(std::string_view(text)) {}

    ShortString& operator=(std::string_view text) {
        text_.assign(Held(text));
        return *this;
    }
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

    // The text as it is held.
    static std::string_view Held(std::string_view text) {
        if (!Trimmed)
            return text.substr(0, N);
        return Trim(Trim(text).substr(0, N));
    }

private:
    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
            text.remove_prefix(1);
        while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
            text.remove_suffix(1);
        return text;
    }

    std::string text_;
};
