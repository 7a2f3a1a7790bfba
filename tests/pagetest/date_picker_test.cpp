// The date picker on the Project Information page: the month shown, the marked day, picking a day,
// the Today line, month and year changes, closing, and where the calendar opens.
#include <gtest/gtest.h>

#include <QDate>
#include <QWebFrame>

#include "page_test_host.h"

namespace quorel::pagetest {
namespace {

std::string S(const QString& s) {
  return s.toStdString();
}

class DatePicker : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.LoadPage(200)); }

  // The text goes into the field as given, so a test can pass an unpadded or invalid date.
  void Open(const QString& text) {
    host.WriteValue("designdate", text);
    host.Click("datepickerimg");
    host.Wait(20);  // the closing handler is attached after the opening click
  }
  bool Showing() { return host.IsShown("calendarlayer"); }
  // The cells come in document order, so index 0 is the top left day and each run of seven is a
  // week.
  QStringList CellDates() {
    return host
        .Eval(
            "(function(){ var r = [], c = document.getElementsByClassName('calendarday');"
            " for (var i = 0; i < c.length; i++) r.push(c[i].getAttribute('data-date')); return r; })()")
        .toStringList();
  }
  // The marked day is known by its inline background colour, compared in the browser's rgb()
  // spelling; a change of that colour in the page must be made here too. Empty when no cell shown
  // has it.
  QString MarkedDate() {
    return host
        .Eval(
            "(function(){ var c = document.getElementsByClassName('calendarday');"
            " for (var i = 0; i < c.length; i++) if (c[i].style.backgroundColor === 'rgb(255, 0, 255)')"
            "   return c[i].getAttribute('data-date'); return ''; })()")
        .toString();
  }
  // Reads the inline text colour; empty when the date is not among the cells.
  QString CellColour(const QString& date) {
    return host
        .Eval(
            QStringLiteral("(function(){ var c = document.getElementsByClassName('calendarday');"
                           " for (var i = 0; i < c.length; i++) if (c[i].getAttribute('data-date') === '%1')"
                           "   return c[i].style.color; return ''; })()")
                .arg(date))
        .toString();
  }
  // The index from CellDates() is valid for findAll() because both list the same class in document
  // order. A failed assertion leaves this helper, not the calling test.
  void ClickCell(const QString& date) {
    const int index = CellDates().indexOf(date);
    ASSERT_GE(index, 0) << S(date);
    QWebElement cell = host.Frame()->documentElement().findAll(".calendarday").at(index);
    host.ClickElement(cell);
  }
  // Setting a select's value from script fires no change event, so one is sent by hand; without it
  // the calendar would not redraw. Months count from 0: "1" is February.
  void ChooseMonthYear(const char* id, const QString& value) {
    host.Eval(
        QStringLiteral("(function(){ var s = document.getElementById('%1'); s.value = '%2';"
                       " var e = document.createEvent('HTMLEvents'); e.initEvent('change', true, false);"
                       " s.dispatchEvent(e); })()")
            .arg(id, value));
  }

  PageTestHost host;
};

TEST_F(DatePicker, AnEmptyOrInvalidFieldShowsTodaysMonthWithTodayMarked) {
  // The last text is well formed but names a day that does not exist, so checking the pattern
  // alone would not pass.
  for (const char* text : {"", "abc", "2008-02-30"}) {
    Open(text);
    const QDate today = QDate::currentDate();
    ASSERT_TRUE(Showing()) << text;
    EXPECT_EQ(S(MarkedDate()), S(today.toString("yyyy-MM-dd"))) << text;
    // QDate counts months from 1, the select from 0.
    EXPECT_EQ(host.Value("calendarmonth").toInt(), today.month() - 1);
    EXPECT_EQ(host.Value("calendaryear").toInt(), today.year());
    // The C locale gives English month names whatever the machine's language; the day is not
    // padded, as in "Today : Feb 5, 2008".
    EXPECT_EQ(S(host.Text("calendartoday")),
              S(QStringLiteral("Today : %1 %2, %3")
                    .arg(QLocale::c().monthName(today.month(), QLocale::ShortFormat))
                    .arg(today.day())
                    .arg(today.year())));
    host.Click("projectname");  // a click elsewhere closes it
    EXPECT_FALSE(Showing()) << text;
  }
}

TEST_F(DatePicker, AFieldDateOpensItsMonthWithTheDayMarked) {
  Open("2008-2-29");
  EXPECT_EQ(S(MarkedDate()), "2008-02-29");
  const QStringList cells = CellDates();
  // Six full weeks: 5 days of January, 29 of February and 8 of March make 42.
  ASSERT_EQ(cells.size(), 42);
  // February 2008 begins on a Friday: five days of January lead, Sunday first.
  EXPECT_EQ(S(cells.first()), "2008-01-27");
  EXPECT_EQ(S(cells.at(5)), "2008-02-01");
  EXPECT_EQ(S(cells.last()), "2008-03-08");
  // Three text colours: grey for a neighbouring month, black for an ordinary day, blue for the
  // marked one.
  EXPECT_EQ(S(CellColour("2008-01-31")), "rgb(170, 170, 170)");
  EXPECT_EQ(S(CellColour("2008-02-14")), "rgb(0, 0, 0)");
  EXPECT_EQ(S(CellColour("2008-02-29")), "rgb(0, 0, 255)");
  EXPECT_EQ(host.Value("calendarmonth").toInt(), 1);
  EXPECT_EQ(host.Value("calendaryear").toInt(), 2008);
  host.SaveScreenshot("datepicker-2008-02");
}

TEST_F(DatePicker, PickingADayWritesItZeroPaddedAndCloses) {
  Open("2008-2-29");
  ClickCell("2008-03-01");  // a grey day of the next month
  EXPECT_EQ(S(host.Value("designdate")), "2008-03-01");
  EXPECT_FALSE(Showing());
  // Focus is back in the field, so the blur further down is a real leaving of it.
  EXPECT_EQ(S(host.FocusedId()), "designdate");
  Open("2009-1-20");
  ClickCell("2009-01-05");
  EXPECT_EQ(S(host.Value("designdate")), "2009-01-05");
  // Leaving the field validates the picked date.
  host.Blur("designdate");
  EXPECT_EQ(S(host.Tip("designdate")), "");
}

TEST_F(DatePicker, TheTodayLinePicksToday) {
  Open("2008-2-29");
  host.Click("calendartoday");
  EXPECT_EQ(S(host.Value("designdate")), S(QDate::currentDate().toString("yyyy-MM-dd")));
  EXPECT_FALSE(Showing());
}

TEST_F(DatePicker, AClickElsewhereClosesWithoutChange) {
  Open("2008-2-29");
  host.ClickAt(QPoint(20, 700));  // below the form, outside the body's content
  EXPECT_FALSE(Showing());
  // Still unpadded: opening and closing must not rewrite the text, unlike picking a day.
  EXPECT_EQ(S(host.Value("designdate")), "2008-2-29");
}

TEST_F(DatePicker, MonthAndYearChangesKeepTheDayWithinTheMonth) {
  // The 31st is chosen because February lacks it: a script date of 31 February 2008 rolls over to
  // 2 March, and the calendar would skip a month.
  Open("2008-1-31");
  host.Click("calendarmonth");  // a click on the selects does not close the calendar
  host.PressKey(Qt::Key_Escape);
  EXPECT_TRUE(Showing());
  ChooseMonthYear("calendarmonth", "1");
  EXPECT_TRUE(Showing());
  EXPECT_EQ(host.Value("calendarmonth").toInt(), 1) << "February, not March";
  EXPECT_EQ(S(CellDates().at(5)), "2008-02-01");
  ChooseMonthYear("calendaryear", "2009");
  EXPECT_EQ(host.Value("calendarmonth").toInt(), 1);
  // No days of January lead here, so the first cell is already the 1st.
  EXPECT_EQ(S(CellDates().first()), "2009-02-01") << "February 2009 begins on a Sunday";
  // The marked day stays the field's date.
  EXPECT_EQ(S(MarkedDate()), "");
  // Going back to the field's month brings the mark back, so browsing has not lost the date.
  ChooseMonthYear("calendaryear", "2008");
  ChooseMonthYear("calendarmonth", "0");
  EXPECT_EQ(S(MarkedDate()), "2008-01-31");
}

TEST_F(DatePicker, TheYearsCoverTheFixedSpanTheCurrentYearAndTheFieldsYear) {
  Open("1999-6-1");
  QStringList years = host.OptionValues("calendaryear");
  // 1999 lies before the fixed span, so the field's year is put in front of it.
  EXPECT_EQ(S(years.first()), "1999");
  EXPECT_TRUE(years.contains("2029"));
  EXPECT_TRUE(years.contains(QString::number(QDate::currentDate().year())));
  EXPECT_EQ(host.Value("calendaryear").toInt(), 1999);
  // Closes the calendar so that the next opening builds its years from the new field text.
  host.Click("projectname");
  Open("2040-6-1");
  years = host.OptionValues("calendaryear");
  // 1999 is gone: a year added for one field date does not stay for the next.
  EXPECT_EQ(S(years.first()), "2005");
  EXPECT_EQ(S(years.last()), "2040");
  EXPECT_EQ(host.Value("calendaryear").toInt(), 2040);
}

TEST_F(DatePicker, OpensJustBelowTheFieldAndOnlyOnce) {
  Open("");
  const QRectF field = host.PageRect("designdate");
  const QRectF layer = host.PageRect("calendarlayer");
  EXPECT_DOUBLE_EQ(layer.top(), field.bottom() + 1);  // one pixel between them
  EXPECT_DOUBLE_EQ(layer.left(), field.left());
  // A second click on the picture while the calendar is open must leave one layer showing, not add
  // another with the same id.
  host.Click("datepickerimg");
  host.Wait(20);
  EXPECT_EQ(host.CountById("calendarlayer"), 1);
  EXPECT_TRUE(Showing());
  EXPECT_TRUE(host.ConsoleMessages().isEmpty()) << S(host.ConsoleMessages().join("\n"));
}

}  // namespace
}  // namespace quorel::pagetest
