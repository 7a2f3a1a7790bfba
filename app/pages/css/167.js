/*
 * Date picker: a pop-up calendar under a date field. goCalendar(fieldId) opens it; a click on a day
 * or on the "Today" line writes that date into the field as yyyy-MM-dd and closes it, a click
 * anywhere else on the page closes it unchanged. Needs no other script.
 */

var aCalShortMonths = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
var aCalDayInitials = ['S', 'M', 'T', 'W', 'T', 'F', 'S'];
var aCalMonthLengths = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];
var aCalLongMonths = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September',
                      'October', 'November', 'December'];
var aCalDayNames = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];

var CAL_FIRST_YEAR = 2005;
var CAL_LAST_YEAR = 2029;
var CAL_ROWS = 6;
var CAL_COLUMNS = 7;
var CAL_MONTH_TEXT = '#000000';
var CAL_OTHER_MONTH_TEXT = '#aaaaaa';
var CAL_CELL_BACKGROUND = '#ffffff';
var CAL_MARKED_TEXT = '#0000FF';
var CAL_MARKED_BACKGROUND = '#FF00FF';
var CAL_HOVER_BACKGROUND = '#ffff00';
var CAL_TODAY_BACKGROUND = '#aaaaaa';

var oCalendar = {
  layer: null,
  showing: false,
  target: null,
  shown: null,   // the month on display (its year and month count)
  marked: null,  // the field's date, highlighted
  monthSelect: null,
  yearSelect: null,
  cells: [],
  todayCell: null,
  format: 'yyyy-MM-dd',
  closeHandler: null
};

function calIsLeapYear(year) {
  return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}

function calMonthLength(year, month) {
  aCalMonthLengths[1] = calIsLeapYear(year) ? 29 : 28;
  return aCalMonthLengths[month];
}

// The field's date when it is a valid yyyy-M-d date, else null.
function calParseDate(text) {
  var m = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(String(text).replace(/^\s+|\s+$/g, ''));
  if (!m) return null;
  var year = parseInt(m[1], 10), month = parseInt(m[2], 10) - 1, day = parseInt(m[3], 10);
  if (month < 0 || month > 11 || day < 1 || day > calMonthLength(year, month)) return null;
  var date = new Date(year, month, day);
  if (date.getFullYear() !== year || date.getMonth() !== month || date.getDate() !== day) return null;
  return date;
}

function calToday() {
  var now = new Date();
  return new Date(now.getFullYear(), now.getMonth(), now.getDate());
}

function calTwoDigits(n) {
  return n < 10 ? '0' + n : String(n);
}

function calFormat(date) {
  return oCalendar.format.replace('yyyy', String(date.getFullYear()))
      .replace('MM', calTwoDigits(date.getMonth() + 1))
      .replace('dd', calTwoDigits(date.getDate()));
}

function calSameDay(a, b) {
  return a && b && a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() &&
         a.getDate() === b.getDate();
}

function calStopClick(e) {
  e.stopPropagation();
}

function calHighlight(cell) {
  cell.addEventListener('mouseover', function () { cell.style.backgroundColor = CAL_HOVER_BACKGROUND; }, false);
  cell.addEventListener('mouseout', function () { cell.style.backgroundColor = cell.calBackground; }, false);
}

// The years on offer: the fixed span, widened to the current year and the year shown.
function calFillYears(shownYear) {
  var select = oCalendar.yearSelect;
  var first = Math.min(CAL_FIRST_YEAR, shownYear);
  var last = Math.max(CAL_LAST_YEAR, shownYear, calToday().getFullYear());
  if (select.options.length === last - first + 1 && parseInt(select.options[0].value, 10) === first) return;
  while (select.options.length) select.remove(0);
  for (var year = first; year <= last; year++) {
    var option = document.createElement('option');
    option.value = String(year);
    option.text = String(year);
    select.appendChild(option);
  }
}

function calCreateLayer() {
  var layer = document.createElement('div');
  layer.id = 'calendarlayer';
  // At least 50 pixels wide, and wide enough for the whole calendar, so the border and the grey
  // background go round all of it.
  layer.style.cssText = 'background-color:#cccccc;border:2px outset #cccccc;position:absolute;min-width:50px;' +
                        'width:auto;z-index:100;font-family:sans-serif;text-align:center;';
  var table = document.createElement('table');
  table.id = 'calendartable';
  table.style.borderCollapse = 'separate';
  table.cellSpacing = 1;

  var heading = table.insertRow(-1).insertCell(-1);
  heading.style.whiteSpace = 'nowrap';
  heading.style.padding = '2px';
  oCalendar.monthSelect = document.createElement('select');
  oCalendar.monthSelect.id = 'calendarmonth';
  for (var m = 0; m < 12; m++) {
    var option = document.createElement('option');
    option.value = String(m);
    option.text = aCalLongMonths[m];
    oCalendar.monthSelect.appendChild(option);
  }
  oCalendar.yearSelect = document.createElement('select');
  oCalendar.yearSelect.id = 'calendaryear';
  [oCalendar.monthSelect, oCalendar.yearSelect].forEach(function (select) {
    select.style.fontSize = '8pt';
    select.addEventListener('click', calStopClick, false);
    select.addEventListener('change', calSelectChanged, false);
    heading.appendChild(select);
  });

  var grid = document.createElement('table');
  grid.id = 'calendargrid';
  grid.style.borderCollapse = 'separate';
  grid.style.width = '100%';
  grid.cellSpacing = 1;
  var initials = grid.insertRow(-1);
  for (var d = 0; d < CAL_COLUMNS; d++) {
    var head = initials.insertCell(-1);
    head.textContent = aCalDayInitials[d];
    head.title = aCalDayNames[d];
    head.style.cssText = 'font-size:8pt;color:#ffffff;background-color:#777777;text-align:center;';
  }
  oCalendar.cells = [];
  for (var r = 0; r < CAL_ROWS; r++) {
    var row = grid.insertRow(-1);
    for (var c = 0; c < CAL_COLUMNS; c++) {
      var cell = row.insertCell(-1);
      cell.className = 'calendarday';
      cell.style.cssText = 'font-size:8pt;cursor:pointer;text-align:center;padding:1px 3px;';
      cell.addEventListener('click', calCellClicked, false);
      calHighlight(cell);
      oCalendar.cells.push(cell);
    }
  }
  table.insertRow(-1).insertCell(-1).appendChild(grid);

  var today = table.insertRow(-1).insertCell(-1);
  today.id = 'calendartoday';
  today.style.cssText = 'font-size:8pt;text-align:center;cursor:pointer;white-space:nowrap;';
  today.calBackground = CAL_TODAY_BACKGROUND;
  today.style.backgroundColor = CAL_TODAY_BACKGROUND;
  today.addEventListener('click', function () { calSelect(today, calToday()); }, false);
  calHighlight(today);
  oCalendar.todayCell = today;

  layer.appendChild(table);
  document.body.appendChild(layer);
  oCalendar.layer = layer;
}

function calRedraw() {
  var year = oCalendar.shown.getFullYear(), month = oCalendar.shown.getMonth();
  calFillYears(year);
  oCalendar.monthSelect.value = String(month);
  oCalendar.yearSelect.value = String(year);
  calMonthLength(year, month);
  var lead = new Date(year, month, 1).getDay();  // Sunday is the first column
  for (var i = 0; i < oCalendar.cells.length; i++) {
    var cell = oCalendar.cells[i];
    var date = new Date(year, month, 1 - lead + i);
    cell.calDate = date;
    cell.setAttribute('data-date', calFormat(date));
    cell.textContent = String(date.getDate());
    var marked = calSameDay(date, oCalendar.marked);
    cell.calBackground = marked ? CAL_MARKED_BACKGROUND : CAL_CELL_BACKGROUND;
    cell.style.backgroundColor = cell.calBackground;
    cell.style.color = marked ? CAL_MARKED_TEXT
                              : (date.getMonth() === month ? CAL_MONTH_TEXT : CAL_OTHER_MONTH_TEXT);
  }
  var today = calToday();
  oCalendar.todayCell.textContent =
      'Today : ' + aCalShortMonths[today.getMonth()] + ' ' + today.getDate() + ', ' + today.getFullYear();
}

// A new month or year keeps the day number, cut to the length of the new month.
function calSelectChanged() {
  var year = parseInt(oCalendar.yearSelect.value, 10), month = parseInt(oCalendar.monthSelect.value, 10);
  if (isNaN(year) || isNaN(month)) return;
  var day = Math.min(oCalendar.shown.getDate(), calMonthLength(year, month));
  oCalendar.shown = new Date(year, month, day);
  calRedraw();
}

function calCellClicked(e) {
  var cell = e.currentTarget;
  if (cell.calDate) calSelect(cell, cell.calDate);
}

function calSelect(cell, date) {
  cell.style.backgroundColor = cell.calBackground;
  var field = oCalendar.target;
  if (field) {
    field.value = calFormat(date);
    if (typeof valueChanged === 'function') valueChanged(field);  // the form script, where the page has it
  }
  oCalendar.marked = new Date(date.getFullYear(), date.getMonth(), date.getDate());
  calClose();
}

function calClose() {
  if (oCalendar.closeHandler) document.removeEventListener('click', oCalendar.closeHandler, false);
  oCalendar.closeHandler = null;
  if (oCalendar.layer) oCalendar.layer.style.display = 'none';
  oCalendar.showing = false;
  if (oCalendar.target) oCalendar.target.focus();
}

function goCalendar(fieldId) {
  if (oCalendar.showing) calClose();
  var field = document.getElementById(fieldId);
  if (!field) return;
  oCalendar.target = field;
  var date = calParseDate(field.value) || calToday();
  oCalendar.shown = date;
  oCalendar.marked = date;

  var left = 0, top = 0;
  for (var e = field; e && e !== document.body; e = e.offsetParent) {
    left += e.offsetLeft;
    top += e.offsetTop;
  }
  top += field.offsetHeight + 1;

  if (!oCalendar.layer) calCreateLayer();
  oCalendar.layer.style.display = '';
  oCalendar.layer.style.left = left + 'px';
  oCalendar.layer.style.top = top + 'px';
  calRedraw();
  oCalendar.showing = true;

  // After the click that opened it: any later click on the page closes it.
  setTimeout(function () {
    if (!oCalendar.showing || oCalendar.closeHandler) return;
    oCalendar.closeHandler = function () { calClose(); };
    document.addEventListener('click', oCalendar.closeHandler, false);
  }, 1);
}
