#include "float_edit_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "numbers.h"

namespace quorel {
namespace {

constexpr int kDigits = FloatEditModel::kSignificantDigits;

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

int Length(const std::u16string& text) {
  return static_cast<int>(text.size());
}

// The value's first 12 significant digits and the number of digits before the point (0 or less
// below 1), as a 12-digit conversion gives them.
struct TwelveDigits {
  std::string digits = std::string(kDigits, '0');
  int point = 0;
  bool negative = false;
};

TwelveDigits ToTwelveDigits(double value) {
  TwelveDigits out;
  if (std::isnan(value) || value == 0.0) return out;
  out.negative = std::signbit(value);
  if (std::isinf(value)) {
    out.digits = std::string(kDigits, '9');
    out.point = kDigits;
    return out;
  }
  // 767 significant digits hold any double exactly, so the rounding below sees the exact value and
  // an exact tie rounds away from zero.
  char buf[832];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 780);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c != '.') digits.push_back(c);
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  out.point = exponent + 1;
  bool up = digits[kDigits] >= '5';
  digits.resize(kDigits);
  if (up) {
    int i = kDigits - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++digits[static_cast<size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++out.point;
    }
  }
  out.digits = digits;
  // The integer part must fit the 12 digits: larger magnitudes show as the largest one that does.
  if (out.point > kDigits) {
    out.digits = std::string(kDigits, '9');
    out.point = kDigits;
  }
  return out;
}

}  // namespace

FloatEditSeparators SeparatorsFromLocale(char16_t localeDecimal, char16_t localeThousands) {
  FloatEditSeparators s;
  s.decimal = localeDecimal;
  s.thousands = localeThousands != localeDecimal ? localeThousands : u',';
  if (s.thousands == s.decimal) s.thousands = u'.';
  return s;
}

double RoundHalfAwayFromZero(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  const double product = value * scale;
  return std::trunc(product < 0 ? product - 0.5 : product + 0.5) / scale;
}

FloatEditModel::FloatEditModel(FloatEditSeparators separators) : m_separators(separators) {
  SetValue(0.0);
}

void FloatEditModel::SetValue(double value) {
  SetTextAndParse(FormatValue(value), 0);
}

void FloatEditModel::SetGrouping(bool on) {
  m_grouping = on;
  SetValue(m_value);
}

void FloatEditModel::SetDecimals(int decimals) {
  m_decimals = std::clamp(decimals, 0, kDigits);
  SetValue(m_value);
}

void FloatEditModel::SetCaret(int caret) {
  m_caret = std::clamp(caret, 0, Length(m_text));
  m_selectionStart = m_selectionEnd = m_caret;
}

void FloatEditModel::SetSelection(int start, int end) {
  start = std::clamp(start, 0, Length(m_text));
  end = std::clamp(end, 0, Length(m_text));
  if (end < start) std::swap(start, end);
  m_selectionStart = start;
  m_selectionEnd = end;
  m_caret = end;
}

void FloatEditModel::SetTextAndParse(std::u16string text, int caret) {
  m_text = std::move(text);
  SetCaret(caret);
  m_value = Parse(m_text);
}

std::u16string FloatEditModel::FormatValue(double value) const {
  const TwelveDigits d = ToTwelveDigits(value);
  const int n = m_decimals;
  std::u16string text;
  if (d.point > 0) text.append(d.digits.begin(), d.digits.begin() + d.point);
  if (n > 0) {
    std::string fraction;
    if (d.point > 0) {
      // Only the digits the conversion gave: a value with k integer digits shows at most 12 - k.
      fraction = d.digits.substr(static_cast<size_t>(d.point), static_cast<size_t>(n));
    } else {
      fraction = std::string(static_cast<size_t>(std::min(-d.point, n)), '0') + d.digits;
      fraction.resize(static_cast<size_t>(n));
    }
    text.push_back(m_separators.decimal);
    text.append(fraction.begin(), fraction.end());
  }
  text = ApplyGrouping(std::move(text));
  // Never "-0": the sign goes only in front of a text that shows a digit other than 0.
  const bool showsNonZero =
      std::any_of(text.begin(), text.end(), [](char16_t c) { return IsDigit(c) && c != u'0'; });
  if (d.negative && showsNonZero) text.insert(text.begin(), u'-');
  return text;
}

std::u16string FloatEditModel::StripGrouping(std::u16string text) const {
  text.erase(std::remove(text.begin(), text.end(), m_separators.thousands), text.end());
  return text;
}

std::u16string FloatEditModel::ApplyGrouping(std::u16string text) const {
  text = StripGrouping(std::move(text));
  if (!m_grouping) return text;
  const size_t point = text.find(m_separators.decimal);
  const std::u16string integer = text.substr(0, point);
  const std::u16string fraction = point == std::u16string::npos ? u"" : text.substr(point + 1);
  std::u16string grouped;
  int walked = 0;
  for (auto it = integer.rbegin(); it != integer.rend(); ++it) {
    grouped.insert(grouped.begin(), *it);
    if (++walked % 3 == 0) grouped.insert(grouped.begin(), m_separators.thousands);
  }
  // A separator walked in front of the digits (or between a sign and them) goes again.
  const bool negative = !grouped.empty() && grouped.front() == u'-';
  if (negative) grouped.erase(0, 1);
  if (!grouped.empty() && grouped.front() == m_separators.thousands) grouped.erase(0, 1);
  if (negative) grouped.insert(grouped.begin(), u'-');
  if (m_decimals > 0) {
    grouped.push_back(m_separators.decimal);
    grouped += fraction;
  }
  return grouped;
}

double FloatEditModel::Parse(const std::u16string& text) const {
  const std::u16string plain = StripGrouping(text);
  const size_t point = plain.find(m_separators.decimal);
  std::u16string joined = plain.substr(0, point);
  joined.push_back(u'.');
  if (point != std::u16string::npos) joined += plain.substr(point + 1);
  std::string ascii;
  // Anything outside ASCII ends the number, as an unreadable character would.
  for (char16_t c : joined) ascii.push_back(c < 0x80 ? static_cast<char>(c) : '\x7f');
  return ScanNumber(ascii).value;
}

bool FloatEditModel::InIntegerPart(int position) const {
  const size_t point = m_text.find(m_separators.decimal);
  return point == std::u16string::npos || position <= static_cast<int>(point);
}

bool FloatEditModel::ThousandsAt(int position) const {
  return position >= 0 && position < Length(m_text) &&
         m_text[static_cast<size_t>(position)] == m_separators.thousands;
}

bool FloatEditModel::DecimalAt(int position) const {
  return position >= 0 && position < Length(m_text) &&
         m_text[static_cast<size_t>(position)] == m_separators.decimal;
}

// Significant digits of the integer part: leading zeros do not count, since they show no magnitude.
int FloatEditModel::IntegerDigits(const std::u16string& text) const {
  const std::u16string integer = text.substr(0, text.find(m_separators.decimal));
  int count = 0;
  for (char16_t c : integer)
    if (IsDigit(c) && (count > 0 || c != u'0')) ++count;
  return count;
}

void FloatEditModel::HandleChar(char16_t ch) {
  if (IsDigit(ch)) {
    DeleteSelection();
    InsertDigit(ch);
  } else if (ch == u'\b') {
    if (HasSelection())
      DeleteSelection();
    else
      DeleteBeforeCaret();
  } else if (ch == m_separators.decimal) {
    DeleteSelection();
    InsertDecimalPoint();
  }
}

void FloatEditModel::HandleKeyDown(FloatEditKey key) {
  if (key != FloatEditKey::Delete) return;
  if (HasSelection())
    DeleteSelection();
  else
    DeleteAfterCaret();
}

// Runs before every digit and decimal separator, so each such key starts from a formatted text.
void FloatEditModel::DeleteSelection() {
  const int start = HasSelection() ? m_selectionStart : m_caret;
  std::u16string text = m_text;
  if (HasSelection())
    text.erase(static_cast<size_t>(m_selectionStart), static_cast<size_t>(m_selectionEnd - m_selectionStart));
  SetTextAndParse(std::move(text), start);
  SetValue(m_value);
  SetCaret(start);
}

void FloatEditModel::InsertDigit(char16_t digit) {
  std::u16string text = m_text;
  const int length = Length(text);
  int caret = m_caret;
  if (InIntegerPart(caret)) {
    // A digit typed in front of a sign goes behind it, so that the text still reads as the value.
    if (caret == 0 && !text.empty() && text.front() == u'-') caret = 1;
    text.insert(text.begin() + caret, digit);
    // The shown decimals must stay within the 12 digits; a digit that would push them out is refused.
    if (IntegerDigits(text) > kDigits - m_decimals) return;
    text = ApplyGrouping(std::move(text));
    caret = Length(text) - (length - caret);
  } else if (caret < length) {
    text[static_cast<size_t>(caret++)] = digit;
  }
  SetTextAndParse(std::move(text), caret);
  if (ThousandsAt(m_caret)) SetCaret(m_caret + 1);
}

void FloatEditModel::InsertDecimalPoint() {
  std::u16string text = m_text;
  if (InIntegerPart(m_caret)) {
    const size_t point = text.find(m_separators.decimal);
    text = text.substr(0, static_cast<size_t>(m_caret)) +
           (point == std::u16string::npos ? u"" : text.substr(point));
  }
  text = ApplyGrouping(std::move(text));
  const size_t point = text.find(m_separators.decimal);
  const int caret = point == std::u16string::npos ? Length(text) : static_cast<int>(point) + 1;
  SetTextAndParse(std::move(text), caret);
}

void FloatEditModel::DeleteBeforeCaret() {
  int caret = m_caret;
  // The decimal separator itself is never deleted: Backspace goes on to the digit before it.
  if (DecimalAt(caret - 1)) --caret;
  std::u16string text = m_text;
  const int length = Length(text);
  if (InIntegerPart(caret)) {
    if (caret > 0) {
      const int from = ThousandsAt(caret - 1) && caret >= 2 ? caret - 2 : caret - 1;
      text.erase(static_cast<size_t>(from), static_cast<size_t>(caret - from));
    }
    text = ApplyGrouping(std::move(text));
    caret = Length(text) - (length - caret);
  } else {
    text.erase(static_cast<size_t>(caret - 1), 1);
    text.push_back(u'0');
    --caret;
  }
  SetTextAndParse(std::move(text), caret);
}

void FloatEditModel::DeleteAfterCaret() {
  int caret = m_caret;
  if (DecimalAt(caret)) ++caret;
  std::u16string text = m_text;
  const int length = Length(text);
  if (InIntegerPart(caret)) {
    int removed = 0;
    if (caret < length) removed = ThousandsAt(caret) && caret + 1 < length ? 2 : 1;
    text.erase(static_cast<size_t>(caret), static_cast<size_t>(removed));
    // The caret stays in front of what followed the removed characters.
    const int following = length - caret - removed;
    text = ApplyGrouping(std::move(text));
    caret = Length(text) - following;
  } else if (caret < length) {
    text.erase(static_cast<size_t>(caret), 1);
    text.push_back(u'0');
  }
  SetTextAndParse(std::move(text), caret);
}

}  // namespace quorel
