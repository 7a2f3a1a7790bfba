// The editing rules of the numeric edit control, free of widgets: one non-negative decimal number
// with a fixed number of decimals, shown with 12 significant digits, the fraction cut and never
// rounded, and changed only through digits, the decimal separator, Backspace and Delete.
//
// Texts and caret positions are in UTF-16 code units, as the edit widget counts them, so that a
// locale's separator outside ASCII (a narrow no-break space, say) is one position like a digit.
#pragma once

#include <string>

namespace quorel {

// Key-down keys the control takes before the edit sees them.
enum class FloatEditKey { Delete, Insert };

struct FloatEditSeparators {
  char16_t decimal = u'.';
  char16_t thousands = u',';
};

// The separators from the first characters of the user's locale separators: the decimal one always,
// the thousands one only when it differs from the decimal one (otherwise ',', or '.' when ',' is the
// decimal separator, so that stripping the grouping never removes the decimal separator).
FloatEditSeparators SeparatorsFromLocale(char16_t localeDecimal, char16_t localeThousands);

// How the chemical editor rounds a stored value to the decimals it shows: round(x * 10^d) / 10^d,
// the product rounded half away from zero (adding or subtracting 0.5 and truncating toward zero).
// Not finite: returned as it is.
double RoundHalfAwayFromZero(double value, int decimals);

class FloatEditModel {
 public:
  // The most significant digits the text can show; an integer part never has more.
  static constexpr int kSignificantDigits = 12;

  explicit FloatEditModel(FloatEditSeparators separators = {});

  // Store the value, format it, parse the text back (so the value becomes the shown, cut one) and
  // put the caret at the start. Magnitudes of 10^12 and more show as the largest 12-digit integer;
  // not a number shows as 0.
  void SetValue(double value);
  double Value() const { return m_value; }

  // Both reformat the current value.
  void SetGrouping(bool on);
  bool Grouping() const { return m_grouping; }
  // Kept within 0 .. 12.
  void SetDecimals(int decimals);
  int Decimals() const { return m_decimals; }

  FloatEditSeparators Separators() const { return m_separators; }

  const std::u16string& Text() const { return m_text; }
  int Caret() const { return m_caret; }
  bool HasSelection() const { return m_selectionEnd > m_selectionStart; }
  int SelectionStart() const { return m_selectionStart; }
  int SelectionEnd() const { return m_selectionEnd; }

  // Where the user has put the caret or the selection (clamped to the text); the caret ends up at
  // the selection's end.
  void SetCaret(int caret);
  void SetSelection(int start, int end);

  // Show the text with the caret at the given position (clamped) and read the value from it
  // without the locale: thousands separators dropped, the decimal separator read as '.', and what
  // cannot be read ignored.
  void SetTextAndParse(std::u16string text, int caret);

  // A typed character: digits, the decimal separator and Backspace ('\b') edit; every other
  // character is ignored.
  void HandleChar(char16_t ch);
  // Delete edits; Insert does nothing (it must not reach the edit, where it would paste or copy).
  void HandleKeyDown(FloatEditKey key);

 private:
  std::u16string FormatValue(double value) const;
  std::u16string ApplyGrouping(std::u16string text) const;
  std::u16string StripGrouping(std::u16string text) const;
  double Parse(const std::u16string& text) const;
  bool InIntegerPart(int position) const;
  bool ThousandsAt(int position) const;
  bool DecimalAt(int position) const;
  int IntegerDigits(const std::u16string& text) const;

  void DeleteSelection();
  void InsertDigit(char16_t digit);
  void InsertDecimalPoint();
  void DeleteBeforeCaret();
  void DeleteAfterCaret();

  double m_value = 0.0;
  bool m_grouping = true;
  FloatEditSeparators m_separators;
  int m_decimals = 2;
  std::u16string m_text;
  int m_caret = 0;
  int m_selectionStart = 0;
  int m_selectionEnd = 0;
};

}  // namespace quorel
