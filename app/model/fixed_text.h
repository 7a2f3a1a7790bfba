// A text with the capacity of a fixed character buffer of N bytes (N - 1 characters and the
// terminating zero), as the records' names and codes are.
//
// Assigning a longer text cuts it at a UTF-8 character boundary at or below the capacity, so a
// copy can never overrun what the file format and the engine expect. As with a C string, the
// text ends at its first zero byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "utf8.h"

namespace quorel {

template <size_t N>
class FixedText {
  static_assert(N >= 2, "a fixed text holds at least one character");

 public:
  static constexpr size_t kCapacity = N - 1;

  FixedText() = default;
  FixedText(std::string_view text) { Assign(text); }  // NOLINT: takes the place of a char buffer
  FixedText(const char* text) { Assign(text); }       // NOLINT
  FixedText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  FixedText& operator=(const char* text) {
    Assign(text);
    return *this;
  }

  void Assign(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    text_ = Utf8Cut(text, kCapacity);
  }

  const std::string& str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  operator std::string_view() const { return text_; }  // NOLINT

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }
  friend bool operator!=(const FixedText& a, const FixedText& b) { return a.text_ != b.text_; }
  friend bool operator==(const FixedText& a, std::string_view b) { return a.text_ == b; }
  friend bool operator!=(const FixedText& a, std::string_view b) { return a.text_ != b; }
  friend bool operator==(const FixedText& a, const char* b) { return a.text_ == b; }
  friend bool operator!=(const FixedText& a, const char* b) { return a.text_ != b; }

 private:
  std::string text_;
};

}  // namespace quorel
