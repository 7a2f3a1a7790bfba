/*
 * Form script of the design pages: validation while values change, tips, ranges, recommended
 * values, unit captions, rounding when a field is left, the flow and skid totals.
 *
 * Contract with the program (this script never calls the program; the program reads the page):
 *
 *   valueChanged(el)
 *     The one value-change dispatcher. It stands in for the property-change event the pages were
 *     written for and is called on user input, on every write by a script or by the program, and
 *     on class changes. It runs the element's value-change handlers only when the element's value,
 *     checked, indeterminate, selectedIndex or class list changed since their last run, so writing
 *     the same value or class again runs nothing. `el` is an element or an element id.
 *
 *   hostWriteProperty(el, name, value)
 *     The program's write of one property: `name` is "value", "checked", "indeterminate" or
 *     "selectedIndex"; it sets the property and then calls valueChanged(el) synchronously.
 *     Returns false for an unknown element or property.
 *
 * Functions the program calls with text arguments: AddOption(value, text, selectId) and
 * fUnitsformLoad(). The pages call fAction, the load functions, changeExpand and SelectValue.
 *
 * Every text is written as text (textContent, option text), never as markup.
 */

var aMsg = {
  0: '',
  1: "Cann't be empty.",
  2: "Invalid date format ( right format: 'yyyy-MM-dd' ).",
  3: 'Minimum Temperature is higher than Average Temperature.',
  4: 'Please input numerical value.',
  5: 'Input value is below minimum allowable value: ',
  6: 'Input value is above maximum allowable value: ',
  7: 'Input text is too long, please input text with length below ',
  17: 'Please Select.'
};

var MSG_NONE = 0, MSG_EMPTY = 1, MSG_DATE = 2, MSG_TEMPERATURE = 3, MSG_NUMBER = 4,
    MSG_BELOW = 5, MSG_ABOVE = 6, MSG_TOO_LONG = 7, MSG_SELECT = 17;

var PATTERN_NUMBER = /^\d+(\.\d+)?$/;
var PATTERN_SIGNED_NUMBER = /^-?\d+(\.\d+)?$/;
var PATTERN_WHOLE = /^\d+$/;
var PATTERN_POSITIVE_WHOLE = /^\d*[1-9]\d*$/;
var WHOLE_NUMBER_MAX = 65356;
var NOTES_MAX_LENGTH = 2500;
var NET_FILTRATE_SHARE = 0.95;
var KEY_ENTER = 13;
var LARGEST_EXACT_INTEGER = 9007199254740992;

// Feed water range labels: text and figure pieces (the figures are shown in blue).
var aRangeTexts = [
  ['feedwaternturange', ['Maximum Allowable Turbidity: ', '300', ' NTU, Design Basis: ', '< 50', ' NTU.']],
  ['feedwatertocrange', ['Maximum Allowable TOC: ', '40', ' ppm, Design Basis: ', '< 10', ' ppm.']],
  ['feedwatertssrange', ['Maximum Allowable TSS: ', '100', ' ppm, Design Basis: ', '< 50', ' ppm.']]
];

// The highest option of each range select, and its warning.
var oRangeWarnings = {
  feedwaterntu: ['ge300', 'Maximum allowable turbidity is exceeded.'],
  feedwatertoc: ['ge40', 'Maximum allowable TOC is exceeded.'],
  feedwatertss: ['ge100', 'Maximum allowable TSS is exceeded.']
};

// Unit captions by the unit index the program writes into the hidden unit fields.
var aTemperatureCaptions = ['\u00b0C', '\u00b0F'];
var aFlowCaptions = ['ft\u00b3/s', 'ft\u00b3/h', 'gpm', 'gpm (uk)', 'mgd', 'a-f/day', 'lb/day', 'l/s', 'l/min',
                     'mile\u00b3/day', 'm\u00b3/h', 'm\u00b3/day'];
var aFluxCaptions = ['gfd', 'lmd', 'lmh'];
var aPressureCaptions = ['bar', 'psi', 'pa', 'kpa', 'mpa', 'atm', 'mH2O', 'mHg', 'mmHg'];
var aVelocityCaptions = ['ft/s', 'm/s'];
var aMoneyCaptions = ['RMB', 'US$'];
var aPowerCaptions = ['kW', 'hp'];

// The unit selects of the Project Setting page and their presets per unit system.
var aUnitSelects = ['pressureunits', 'flowunits', 'fluxunits', 'temperatureunits', 'velocityunits', 'lengthunits',
                    'cubageunits', 'massunits', 'moneyunits', 'timeunits', 'powerunits'];
var oUnitPresets = {
  si: ['BAR', 'CMH', 'LMH', 'C', 'MPS', 'M', 'M3', 'KG', 'USA', 'YEAR', 'KW'],
  us: ['PSI', 'GPM', 'GFD', 'F', 'FPS', 'FT', 'G', 'LB', 'USA', 'YEAR', 'KW']
};
var aUnitSystemRadios = ['metricunits', 'usunits', 'byuser'];

var aFlowFields = ['feedflow', 'netfiltrateflow', 'rorecovery', 'ropermeateflow'];
var aVelocityFields = ['feedflowvelocity', 'permeatevelocity', 'bwinletvelocity', 'bwoutletvelocity',
                       'ffinletvelocity', 'ffoutletvelocity', 'airinletvelocity'];
var aDosageFields = ['regaciddosage', 'regcoagdosage', 'regoxiddosage', 'cebaciddosage', 'cebalkdosage',
                     'ceboxiddosage', 'cipaciddosage', 'cipalkdosage', 'cipoxiddosage'];
var aEfficiencyFields = ['feedpeffic', 'feedmeffic', 'recpeffic', 'recmeffic', 'bwpeffic', 'bwmeffic',
                         'cippeffic', 'cipmeffic', 'oxidpeffic', 'oxidmeffic', 'acidpeffic', 'acidmeffic',
                         'alkpeffic', 'alkmeffic'];
var aLargeSystemRows = ['largesystemnote', 'operatingskidtr', 'backupskidtr'];

/* ---------------------------------------------------------------- small helpers */

function fieldElement(el) {
  return typeof el === 'string' ? document.getElementById(el) : el;
}

// The value of a field, '' when the page lacks it.
function fieldValue(id) {
  var el = fieldElement(id);
  return el && el.value !== undefined && el.value !== null ? String(el.value) : '';
}

function trimText(text) {
  return String(text).replace(/^\s+|\s+$/g, '');
}

// The number a text holds when it is a plain number (blanks around allowed), else null.
function plainNumber(value) {
  var n = parseFloat(value);
  return n == value && isFinite(n) ? n : null;  // loose comparison: the whole text is the number
}

function roundTo(value, digits) {
  var n = plainNumber(value);
  if (n === null) return value;
  var scale = Math.pow(10, digits), scaled = n * scale;
  if (Math.abs(scaled) >= LARGEST_EXACT_INTEGER) return n;  // nothing left to round
  var rounded = Math.round(scaled) / scale;
  return rounded === 0 ? 0 : rounded;  // never -0
}

function to2bits(value) { return roundTo(value, 2); }
function to1bits(value) { return roundTo(value, 1); }
function to0bits(value) { return roundTo(value, 0); }

// Length with every character above code 255 counted twice.
function strLen(text) {
  var s = String(text), n = 0;
  for (var i = 0; i < s.length; i++) n += s.charCodeAt(i) > 255 ? 2 : 1;
  return n;
}

function isLeapYear(year) {
  return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}

// yyyy-M-d with a four-digit year, leading zeros optional, blanks around ignored.
function isValidDate(text) {
  var m = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(trimText(text));
  if (!m) return false;
  var year = parseInt(m[1], 10), month = parseInt(m[2], 10), day = parseInt(m[3], 10);
  if (month < 1 || month > 12 || day < 1) return false;
  var lengths = [31, isLeapYear(year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];
  return day <= lengths[month - 1];
}

function caption(table, index) {
  var n = parseInt(index, 10);
  return !isNaN(n) && n >= 0 && n < table.length ? table[n] : '';
}

function parentCell(el) {
  for (var e = el ? el.parentNode : null; e && e.nodeType === 1; e = e.parentNode)
    if (e.tagName === 'TD' || e.tagName === 'TH') return e;
  return null;
}

// The n-th span of the element's cell: 0 is the tip (or a label's unit), 1 the recommended value.
function cellSpan(el, n) {
  var cell = parentCell(fieldElement(el));
  if (!cell) return null;
  var spans = cell.getElementsByTagName('span');
  return spans.length > n ? spans[n] : null;
}

function tipSpan(el) { return cellSpan(el, 0); }

function setText(node, text) {
  if (node) node.textContent = text;
}

function tipText(el) {
  var tip = tipSpan(el);
  return tip ? tip.textContent : '';
}

function setTip(el, text) { setText(tipSpan(el), text); }

/* ---------------------------------------------------------------- value-change dispatch */

var oValueHandlers = {};  // element id -> handlers run on a value change
var oLastStates = {};     // element id -> {value, classes} at the last run of its handlers
var nDispatchDepth = 0;
var MAX_DISPATCH_DEPTH = 40;  // a guard only: handlers converge long before

function onValueChange(id, handler) {
  (oValueHandlers[id] = oValueHandlers[id] || []).push(handler);
}

function classList(el) {
  var names = String(el.className || '').split(/\s+/), seen = {}, list = [];
  for (var i = 0; i < names.length; i++)
    if (names[i] && !seen[names[i]]) {
      seen[names[i]] = true;
      list.push(names[i]);
    }
  return list.sort().join(' ');
}

function valueState(el) {
  var index = el.selectedIndex === undefined ? '' : el.selectedIndex;
  return [el.value === undefined ? '' : String(el.value), !!el.checked, !!el.indeterminate, index].join('\u0001');
}

function valueChanged(el) {
  el = fieldElement(el);
  if (!el || !el.id) return false;
  var state = {value: valueState(el), classes: classList(el)};
  var last = oLastStates[el.id];
  if (last && last.value === state.value && last.classes === state.classes) return false;
  oLastStates[el.id] = state;
  var handlers = oValueHandlers[el.id];
  if (!handlers || nDispatchDepth >= MAX_DISPATCH_DEPTH) return true;
  nDispatchDepth++;
  try {
    for (var i = 0; i < handlers.length; i++) handlers[i](el);
  } finally {
    nDispatchDepth--;
  }
  return true;
}

function toBoolean(value) {
  if (typeof value === 'string') return value === 'true' || value === '1' || value === 'checked';
  return !!value;
}

function hostWriteProperty(el, name, value) {
  el = fieldElement(el);
  if (!el) return false;
  switch (String(name).toLowerCase()) {
    case 'value':
      el.value = value === null || value === undefined ? '' : String(value);
      break;
    case 'checked':
      el.checked = toBoolean(value);
      break;
    case 'indeterminate':
      el.indeterminate = toBoolean(value);
      break;
    case 'selectedindex':
      var index = parseInt(value, 10);
      el.selectedIndex = isNaN(index) ? -1 : index;
      break;
    default:
      return false;
  }
  valueChanged(el);
  if (el.type === 'radio') radioGroupChanged(el);
  return true;
}

// Checking one radio unchecks the others of its group: they changed too.
function radioGroupChanged(radio) {
  if (!radio.name || !radio.form) return;
  var group = radio.form.elements[radio.name];
  if (!group || group.length === undefined) return;
  for (var i = 0; i < group.length; i++)
    if (group[i] !== radio) valueChanged(group[i]);
}

// Script writes: set, then dispatch.
function setValue(el, value) {
  el = fieldElement(el);
  if (!el) return;
  el.value = String(value);
  valueChanged(el);
}

function setChecked(el, checked) {
  el = fieldElement(el);
  if (!el) return;
  el.checked = !!checked;
  valueChanged(el);
}

function setIndex(el, index) {
  el = fieldElement(el);
  if (!el) return;
  el.selectedIndex = index;
  valueChanged(el);
}

// Adds or removes a class. A real change of the class list dispatches, except the validation's own
// error mark on the field it checks: that one is taken into the element's last state quietly, or
// clearing a tip would at once bring the message back.
function setClass(el, name, on, quiet) {
  el = fieldElement(el);
  if (!el) return;
  var before = classList(el);
  if (on)
    Element.addClassName(el, name);
  else
    Element.removeClassName(el, name);
  var after = classList(el);
  if (after === before) return;
  if (!quiet)
    valueChanged(el);
  else if (oLastStates[el.id])
    oLastStates[el.id].classes = after;
}

/* ---------------------------------------------------------------- validation */

var CheckForm = Class.create();
CheckForm.prototype = {
  initialize: function () {
    this.stat = {options: {totalskids: true, perskidmodulenumber: true, metricunits: true, usunits: true, byuser: true}};
  },

  defaults: {
    required: false, maxLength: 0, min: 0, max: 0, minField: null, maxField: null, pattern: null,
    compareField: null, isDate: false
  },

  // The message id of the first rule that applies, with the limit for ids 5 to 7.
  evaluate: function (el, o) {
    var value = el.value === undefined || el.value === null ? '' : String(el.value);
    var isRadio = el.type === 'radio';
    if (!o.required && value === '') return {id: MSG_NONE, emptyOptional: true};
    if (!o.required && isRadio) return {id: MSG_NONE};
    if (o.required && !isRadio && value === '') return {id: el.tagName === 'SELECT' ? MSG_SELECT : MSG_EMPTY};
    if (o.pattern && (!o.pattern.test(value) || !isFinite(parseFloat(value)))) return {id: MSG_NUMBER};
    var n = parseFloat(value);
    if (o.min > 0 && n < o.min) return {id: MSG_BELOW, limit: o.min};
    if (o.max > 0 && n > o.max) return {id: MSG_ABOVE, limit: o.max};
    if (o.maxLength > 0 && strLen(value) > o.maxLength) return {id: MSG_TOO_LONG, limit: o.maxLength};
    if (o.minField && fieldElement(o.minField)) {
      var low = parseFloat(fieldValue(o.minField));
      if (n < low) return {id: MSG_BELOW, limit: low};
    }
    if (o.maxField && fieldElement(o.maxField)) {
      var high = parseFloat(fieldValue(o.maxField));
      if (n > high) return {id: MSG_ABOVE, limit: high};
    }
    if (o.compareField && fieldElement(o.compareField) && n < parseFloat(fieldValue(o.compareField)))
      return {id: MSG_TEMPERATURE};
    if (o.isDate && !isValidDate(value)) return {id: MSG_DATE};
    return {id: MSG_NONE};
  },

  checkInput: function (el, options) {
    el = fieldElement(el);
    if (!el) return MSG_NONE;
    var o = Object.extend(Object.extend({}, this.defaults), options || {});
    var result = this.evaluate(el, o);
    if (result.id > MSG_NONE) {
      var text = aMsg[result.id];
      if (result.limit !== undefined) text += to2bits(result.limit);
      setTip(el, text);
      this.stat.options[el.id] = false;
      setClass(el, 'inputError', true, true);
    } else if (result.emptyOptional && tipText(el) === aMsg[MSG_EMPTY]) {
      // an emptied required field keeps its message
    } else {
      this.markValid(el);
      setTip(el, '');
      setClass(el, 'inputError', false, true);
    }
    return result.id;
  },

  markValid: function (el) {
    var options = this.stat.options;
    if (aUnitSystemRadios.indexOf(el.id) >= 0)
      aUnitSystemRadios.each(function (id) { options[id] = true; });
    else
      options[el.id] = true;
  },

  isValid: function (id) { return this.stat.options[id] !== false; }
};
var oCheckForm = new CheckForm();

function check(options) {
  return function (el) { oCheckForm.checkInput(el, options); };
}

function fClearTip(el) {
  if (tipSpan(el)) oCheckForm.checkInput(el, {});
}

function checkDate(el) {
  oCheckForm.checkInput(el, {isDate: true});
}

/* ---------------------------------------------------------------- rounding on blur */

function roundField(el, digits) {
  el = fieldElement(el);
  if (!el) return;
  var rounded = String(roundTo(el.value, digits));
  if (rounded !== el.value) setValue(el, rounded);
}

function rounder(digits) {
  return function (el) { roundField(el, digits); };
}

/* ---------------------------------------------------------------- feed water */

function writeRangeText(labelId, pieces) {
  var label = document.getElementById(labelId);
  if (!label) return;
  while (label.firstChild) label.removeChild(label.firstChild);
  for (var i = 0; i < pieces.length; i++) {
    if (i % 2 === 0) {
      label.appendChild(document.createTextNode(pieces[i]));
    } else {
      var figure = document.createElement('span');
      figure.textContent = pieces[i];
      label.appendChild(figure);
    }
  }
}

function checkRangeSelect(el) {
  setTip(el, '');
  var warning = oRangeWarnings[el.id];
  if (!warning || el.value === 'Unknown') return;
  if (el.value === warning[0]) setTip(el, warning[1]);
}

function feedWaterTypeChanged() {
  aRangeTexts.each(function (r) { writeRangeText(r[0], r[1]); });
  ['feedwaterntu', 'feedwatertoc', 'feedwatertss'].each(function (id) {
    if ($(id)) checkRangeSelect($(id));
  });
}

/* ---------------------------------------------------------------- ranges and recommendations */

function allPresent(ids) {
  for (var i = 0; i < ids.length; i++)
    if (!document.getElementById(ids[i])) return false;
  return true;
}

function temperatureRange(prefix) {
  return function () {
    var minId = prefix + 'mintlimit', maxId = prefix + 'maxtlimit', unitId = prefix + 'temptunit';
    if (!allPresent([minId, maxId, unitId])) return;
    setTip(minId, to2bits(fieldValue(minId)) + ' ~ ' + to2bits(fieldValue(maxId)) + ' ' +
                      caption(aTemperatureCaptions, fieldValue(unitId)) + '.');
  };
}

function fluxCaption() { return caption(aFluxCaptions, fieldValue('fluxunit')); }
function flowCaption() { return caption(aFlowCaptions, fieldValue('flowunit')); }

function filtrateFluxRange() {
  if (!allPresent(['recomdfiltrateflux', 'maxfiltrateflux'])) return;
  setText(cellSpan('recomdfiltrateflux', 0), to2bits(fieldValue('maxfiltrateflux')) + ' ' + fluxCaption());
  setText(cellSpan('recomdfiltrateflux', 1), to2bits(fieldValue('recomdfiltrateflux')) + ' ' + fluxCaption());
}

function frequencyRange(name) {
  return function () {
    var recommended = 'recomd' + name, low = 'min' + name, high = 'max' + name;
    if (!allPresent([recommended, low, high])) return;
    setText(cellSpan(recommended, 0), fieldValue(low) + ' ~ ' + fieldValue(high) + ' minute(s)');
    setText(cellSpan(recommended, 1), to0bits(fieldValue(recommended)) + ' minute(s)');
  };
}

function airInletFlowRange() {
  if (!allPresent(['recomdairinletflow'])) return;
  setText(cellSpan('recomdairinletflow', 0), '5 ~ 12 N.m\u00b3/hr');
  setText(cellSpan('recomdairinletflow', 1), to2bits(fieldValue('recomdairinletflow')) + ' N.m\u00b3/hr');
}

function forwardFlushFlowRange() {
  if (!allPresent(['recomdffflow', 'minffflow', 'maxffflow'])) return;
  var unit = flowCaption();
  setText(cellSpan('recomdffflow', 0),
          to2bits(fieldValue('minffflow')) + ' ~ ' + to2bits(fieldValue('maxffflow')) + ' ' + unit);
  setText(cellSpan('recomdffflow', 1), to2bits(fieldValue('recomdffflow')) + ' ' + unit);
  if ($('maxcipcleanflow')) setTip('maxcipcleanflow', to2bits(fieldValue('maxffflow')) + ' ' + unit);
}

function backwashFluxRange() {
  if (!allPresent(['minbackwashflux', 'maxbackwashflux'])) return;
  setTip('minbackwashflux', to2bits(fieldValue('minbackwashflux')) + ' ~ ' + to2bits(fieldValue('maxbackwashflux')) +
                                ' ' + fluxCaption());
}

function cebFluxRange() {
  if (!allPresent(['maxcebflux'])) return;
  setTip('maxcebflux', to2bits(fieldValue('maxcebflux')) + ' ' + fluxCaption());
}

function filtratePressureRange() {
  if (!allPresent(['maxfiltratepress'])) return;
  setTip('maxfiltratepress',
         to2bits(fieldValue('maxfiltratepress')) + ' ' + caption(aPressureCaptions, fieldValue('pressureunit')));
}

function durationRange(id, unitWord) {
  return function () {
    var low = 'min' + id, high = 'max' + id;
    if (!allPresent([low, high])) return;
    setTip(high, fieldValue(low) + ' ~ ' + fieldValue(high) + ' ' + unitWord);
  };
}

/* ---------------------------------------------------------------- unit captions */

function writeUnitCaption(labelIds, text) {
  labelIds.each(function (id) {
    if ($(id)) setText(tipSpan(id), text);
  });
}

function electricityPriceCaption() {
  writeUnitCaption(['elecpricelabel'], caption(aMoneyCaptions, fieldValue('moneyunit')) + '/' +
                                           caption(aPowerCaptions, fieldValue('powerunit')) + '.hr');
}

/* ---------------------------------------------------------------- flows */

function writeNumber(id, n) {
  if ($(id) && isFinite(n)) setValue(id, to2bits(n));
}

function recoveryFraction() {
  var r = plainNumber(fieldValue('rorecovery'));
  return r === null ? null : r / 100;
}

function recalculateFlows(el) {
  if (!allPresent(aFlowFields)) return;
  var value = plainNumber(el.value);
  if (value === null) return;
  var recovery = recoveryFraction();
  var permeate = plainNumber(fieldValue('ropermeateflow'));
  switch (el.id) {
    case 'feedflow':
      writeNumber('netfiltrateflow', value * NET_FILTRATE_SHARE);
      if (recovery !== null) writeNumber('ropermeateflow', value * NET_FILTRATE_SHARE * recovery);
      break;
    case 'netfiltrateflow':
      writeNumber('feedflow', value / NET_FILTRATE_SHARE);
      if (recovery !== null) writeNumber('ropermeateflow', value * recovery);
      break;
    case 'rorecovery':
      // a recovery of 0 would divide by zero: the flows stay as they are
      if (value > 0 && permeate !== null) {
        writeNumber('netfiltrateflow', permeate / (value / 100));
        writeNumber('feedflow', permeate / (value * NET_FILTRATE_SHARE / 100));
      }
      break;
    case 'ropermeateflow':
      if (recovery !== null && recovery > 0) {
        writeNumber('netfiltrateflow', value / recovery);
        writeNumber('feedflow', value / (recovery * NET_FILTRATE_SHARE));
      }
      break;
  }
  roundField(el, 2);
}

function flowEntryMode() {
  if (!allPresent(aFlowFields)) return;
  var mode = fieldValue('flowtype');
  aFlowFields.each(function (id) { setClass(id, 'inputsel', true); });
  setTip('feedflow', '');
  setTip('netfiltrateflow', '');
  if (mode !== '3') {
    setTip('rorecovery', '');
    setTip('ropermeateflow', '');
  }
  var active = {'1': ['feedflow'], '2': ['netfiltrateflow'], '3': ['rorecovery', 'ropermeateflow']}[mode] || [];
  active.each(function (id) { setClass(id, 'inputsel', false); });
}

/* ---------------------------------------------------------------- skids */

function wholeNumber(id) {
  var v = fieldValue(id);
  return PATTERN_WHOLE.test(v) ? parseInt(v, 10) : null;
}

function totalSkids() {
  if (!$('totalskids')) return;
  var operating = wholeNumber('skidsnumber'), standby = wholeNumber('backupskids');
  if (operating === null || standby === null || operating + standby >= LARGEST_EXACT_INTEGER) return;
  setValue('totalskids', operating + standby);
}

function totalModules() {
  if (!$('totalmodules')) return;
  var skids = wholeNumber('totalskids'), perSkid = wholeNumber('perskidmodulenumber');
  var valid = oCheckForm.isValid('totalskids') && oCheckForm.isValid('perskidmodulenumber');
  var product = valid && skids !== null && perSkid !== null ? skids * perSkid : 0;
  setValue('totalmodules', product < LARGEST_EXACT_INTEGER ? product : 0);
}

function largeSystemRows(el) {
  var display = el.checked ? '' : 'none';  // '' lets a table row lay out as a row
  aLargeSystemRows.each(function (id) {
    if ($(id)) $(id).style.display = display;
  });
}

/* ---------------------------------------------------------------- units */

function unitSelectsEnabled(enabled) {
  aUnitSelects.each(function (id) {
    if ($(id)) $(id).disabled = !enabled;
  });
}

function selectOptionValue(select, value) {
  for (var i = 0; i < select.options.length; i++)
    if (select.options[i].value === value) {
      setIndex(select, i);
      return;
    }
}

function fUnitsClick(el) {
  fClearTip(el);
  var preset = oUnitPresets[el.value];
  if (preset) {
    aUnitSelects.each(function (id, i) {
      if (!$(id)) return;
      selectOptionValue($(id), preset[i]);
      $(id).disabled = true;
    });
  } else if (el.value === 'ci') {
    unitSelectsEnabled(true);
  }
}

/* ---------------------------------------------------------------- the handler table */

function required(options) {
  return Object.extend({required: true}, options || {});
}

// Value-change, blur, focus and click handlers by element id.
var oFieldHandlers = {};

function handle(ids, kind, handler) {
  [].concat(ids).each(function (id) {
    var entry = oFieldHandlers[id] = oFieldHandlers[id] || {change: [], blur: [], focus: [], click: []};
    entry[kind].push(handler);
  });
}

function defineFieldHandlers() {
  var number = required({pattern: PATTERN_NUMBER});
  var whole = required({pattern: PATTERN_WHOLE, max: WHOLE_NUMBER_MAX});

  handle('designdate', 'blur', checkDate);
  handle(aUnitSystemRadios, 'click', fUnitsClick);

  handle(['daysofchemrefill', 'strainporesize'], 'change', check(number));
  handle(['daysofchemrefill', 'strainporesize'], 'blur', rounder(0));

  handle('feedwatertype', 'change', feedWaterTypeChanged);
  handle(['feedwaterntu', 'feedwatertoc', 'feedwatertss'], 'change', checkRangeSelect);
  handle('mint', 'change', check(required({pattern: PATTERN_SIGNED_NUMBER, minField: 'mintmintlimit',
                                           maxField: 'mintmaxtlimit'})));
  handle('avgt', 'change', check(required({pattern: PATTERN_SIGNED_NUMBER, minField: 'avgtmintlimit',
                                           maxField: 'avgtmaxtlimit', compareField: 'mint'})));
  handle(['mint', 'avgt'], 'blur', rounder(1));
  // A range text follows every value it shows.
  handle(['mintmintlimit', 'mintmaxtlimit', 'minttemptunit'], 'change', temperatureRange('mint'));
  handle(['avgtmintlimit', 'avgtmaxtlimit', 'avgttemptunit'], 'change', temperatureRange('avgt'));
  handle('dgnotes', 'blur', check({maxLength: NOTES_MAX_LENGTH}));

  handle(['feedflow', 'netfiltrateflow', 'ropermeateflow'], 'change', check(number));
  handle('rorecovery', 'change', check(required({pattern: PATTERN_NUMBER, max: 100})));
  handle(aFlowFields, 'blur', recalculateFlows);

  handle(['recomdfiltrateflux', 'maxfiltrateflux', 'fluxunit'], 'change', filtrateFluxRange);
  handle(['recomdbackwashfreq', 'minbackwashfreq', 'maxbackwashfreq'], 'change', frequencyRange('backwashfreq'));
  handle(['recomdairscourfreq', 'minairscourfreq', 'maxairscourfreq'], 'change', frequencyRange('airscourfreq'));
  handle('recomdairinletflow', 'change', airInletFlowRange);
  handle(['recomdffflow', 'minffflow', 'maxffflow', 'flowunit'], 'change', forwardFlushFlowRange);
  handle(['minbackwashflux', 'maxbackwashflux', 'fluxunit'], 'change', backwashFluxRange);
  handle(['maxcebflux', 'fluxunit'], 'change', cebFluxRange);
  handle(['maxfiltratepress', 'pressureunit'], 'change', filtratePressureRange);

  handle('filtrateflux', 'change', check(required({pattern: PATTERN_NUMBER, maxField: 'maxfiltrateflux'})));
  handle('backwashflux', 'change', check(required({pattern: PATTERN_NUMBER, minField: 'minbackwashflux',
                                                   maxField: 'maxbackwashflux'})));
  handle('cebflux', 'change', check(required({pattern: PATTERN_NUMBER, maxField: 'maxcebflux'})));
  handle('backwashfreq', 'change', check(required({pattern: PATTERN_NUMBER, minField: 'minbackwashfreq',
                                                   maxField: 'maxbackwashfreq'})));
  handle('airscourfreq', 'change', check(required({pattern: PATTERN_NUMBER, minField: 'minairscourfreq',
                                                   maxField: 'maxairscourfreq'})));
  handle('airinletflow', 'change', check(required({pattern: PATTERN_NUMBER, min: 5, max: 12})));
  handle('ffflow', 'change', check(required({pattern: PATTERN_NUMBER, minField: 'minffflow', maxField: 'maxffflow'})));
  handle(['filtrateflux', 'backwashflux', 'cebflux', 'airinletflow', 'ffflow'], 'blur', rounder(2));
  handle(['backwashfreq', 'airscourfreq'], 'blur', rounder(0));

  handle(aVelocityFields, 'change', check(number));
  handle(aVelocityFields, 'blur', rounder(2));

  handle('bwtimes', 'change', check(required({pattern: PATTERN_POSITIVE_WHOLE})));
  var durations = [['airinletdur', 'second(s)', 20, 60], ['draindur', 'second(s)', 20, 60],
                   ['bw1dur', 'second(s)', 20, 60], ['bw2dur', 'second(s)', 20, 60],
                   ['ffdur', 'second(s)', 20, 60], ['vopendur', 'second(s)', 5, 20],
                   ['chemsoakdur', 'minute(s)', 5, 30], ['cipfreq', 'day(s)', 30, 120],
                   ['cipcleandur', 'minute(s)', 30, 150]];
  durations.each(function (d) {
    handle([d[0], 'min' + d[0], 'max' + d[0]], 'change', durationRange(d[0], d[1]));
    handle(d[0], 'change', check(required({pattern: PATTERN_NUMBER, min: d[2], max: d[3]})));
  });
  handle(['cebalkfreq', 'cebacidfreq'], 'change', check(number));
  handle('cipcleanflow', 'change', check(required({pattern: PATTERN_NUMBER, maxField: 'maxffflow'})));
  handle(['cipreusetime', 'cipskids'], 'change', check(required({pattern: PATTERN_POSITIVE_WHOLE})));
  handle(['bwtimes', 'cebalkfreq', 'cebacidfreq', 'cipreusetime', 'cipskids'], 'blur', rounder(0));
  handle(durations.map(function (d) { return d[0]; }), 'blur', rounder(0));
  handle('cipcleanflow', 'blur', rounder(2));

  handle(aDosageFields, 'change', check(number));
  handle(aDosageFields, 'blur', rounder(2));

  handle('elecprice', 'change', function (el) {
    oCheckForm.checkInput(el, el.value === 'Unknown' ? {} : {pattern: PATTERN_NUMBER});
  });
  handle('elecprice', 'blur', function (el) {
    if (el.value === '')
      setValue(el, 'Unknown');
    else
      roundField(el, 2);
  });
  handle('elecprice', 'focus', function (el) {
    if (el.value === 'Unknown') setValue(el, '');
  });

  handle(aEfficiencyFields.concat(['strainrecov']), 'change', check(required({pattern: PATTERN_NUMBER, max: 100})));
  handle(aEfficiencyFields.concat(['strainrecov']), 'blur', rounder(1));
  handle('filtratepress', 'change', check(required({pattern: PATTERN_NUMBER, maxField: 'maxfiltratepress'})));
  handle('filtratepress', 'blur', rounder(2));

  handle('flowtype', 'change', flowEntryMode);
  handle('minttemptunit', 'change', function (el) {
    writeUnitCaption(['mintlabel'], caption(aTemperatureCaptions, el.value));
  });
  handle('avgttemptunit', 'change', function (el) {
    writeUnitCaption(['avgtlabel'], caption(aTemperatureCaptions, el.value));
  });
  handle('flowunit', 'change', function (el) {
    writeUnitCaption(['feedflowlabel', 'netfiltrateflowlabel', 'ropermeateflowlabel', 'ffflowlabel',
                      'cipcleanflowlabel'], caption(aFlowCaptions, el.value));
  });
  handle('fluxunit', 'change', function (el) {
    writeUnitCaption(['filtratefluxlabel', 'backwashfluxlabel', 'cebfluxlabel'], caption(aFluxCaptions, el.value));
  });
  handle('pressureunit', 'change', function (el) {
    writeUnitCaption(['filtratepresslabel'], caption(aPressureCaptions, el.value));
  });
  handle('velocityunit', 'change', function (el) {
    writeUnitCaption(aVelocityFields.map(function (id) { return id + 'label'; }), caption(aVelocityCaptions, el.value));
  });
  handle(['moneyunit', 'powerunit'], 'change', electricityPriceCaption);

  handle(['skidsnumber', 'backupskids'], 'change', check(whole));
  handle(['skidsnumber', 'backupskids'], 'change', totalSkids);
  handle(['totalskids', 'perskidmodulenumber'], 'change', check(whole));
  handle(['totalskids', 'perskidmodulenumber'], 'change', totalModules);
  handle('bwracks', 'change', check(whole));
  handle(['skidsnumber', 'backupskids', 'totalskids', 'perskidmodulenumber', 'bwracks'], 'blur', rounder(0));
  handle('largesystem', 'change', largeSystemRows);
}
defineFieldHandlers();

/* ---------------------------------------------------------------- attachment */

function blurClasses(el) {
  if (oCheckForm.isValid(el.id)) {
    // the error mark goes first: leaving the field may validate it again and set it anew
    setClass(el, 'inputError', false);
    setClass(el, 'inputFocus', false);
  } else {
    setClass(el, 'inputFocus', false);
    setClass(el, 'inputError', true);
  }
}

function focusClasses(el) {
  setClass(el, 'inputError', false);
  setClass(el, 'inputFocus', true);
  switch (el.id) {
    case 'feedflow': setValue('flowtype', '1'); break;
    case 'netfiltrateflow': setValue('flowtype', '2'); break;
    case 'rorecovery':
    case 'ropermeateflow': setValue('flowtype', '3'); break;
    case 'totalskids':
      setClass('skidsnumber', 'inputsel', true);
      setClass('backupskids', 'inputsel', true);
      setClass('totalskids', 'inputsel', false);
      break;
    case 'skidsnumber':
    case 'backupskids':
      setClass('skidsnumber', 'inputsel', false);
      setClass('backupskids', 'inputsel', false);
      setClass('totalskids', 'inputsel', true);
      break;
  }
}

function runAll(handlers, el) {
  for (var i = 0; i < handlers.length; i++) handlers[i](el);
}

function attachField(el) {
  var handlers = oFieldHandlers[el.id] || {change: [], blur: [], focus: [], click: []};
  Event.observe(el, 'keyup', function (e) {
    if (e.keyCode === KEY_ENTER) return;
    fClearTip(el);
  });
  Event.observe(el, 'blur', function () { blurClasses(el); });
  Event.observe(el, 'focus', function () { focusClasses(el); });
  handlers.change.each(function (h) { onValueChange(el.id, h); });
  Event.observe(el, 'input', function () { valueChanged(el); });
  Event.observe(el, 'change', function () { valueChanged(el); });
  if (el.type === 'checkbox' || el.type === 'radio')
    Event.observe(el, 'click', function () {
      valueChanged(el);
      if (el.type === 'radio') radioGroupChanged(el);
    });
  if (handlers.blur.length) Event.observe(el, 'blur', function () { runAll(handlers.blur, el); });
  if (handlers.focus.length) Event.observe(el, 'focus', function () { runAll(handlers.focus, el); });
  if (handlers.click.length) Event.observe(el, 'click', function () { runAll(handlers.click, el); });
}

function fAction(formId) {
  var form = $(formId);
  if (!form) return;
  form.onsubmit = function () { return false; };  // Enter in a field never navigates
  Form.getElements(form).each(function (el) {
    if (/^(INPUT|SELECT|TEXTAREA)$/.test(el.tagName) && el.id) attachField(el);
  });
}

/* ---------------------------------------------------------------- page and program functions */

function AddOption(value, text, selectId) {
  var select = fieldElement(String(selectId));
  if (!select || select.tagName !== 'SELECT') return false;
  value = String(value);
  for (var i = 0; i < select.options.length; i++)
    if (select.options[i].value === value) return false;
  var option = document.createElement('option');
  option.value = value;
  option.text = String(text);
  select.appendChild(option);
  valueChanged(select);
  return true;
}

function SelectValue(sourceId, targetId) {
  var target = $(targetId);
  if (!$(sourceId) || !target) return;
  setValue(target, to2bits(fieldValue(sourceId)));
  target.focus();
}

function changeExpand(tipId, sectionId, signId) {
  var tip = $(tipId), section = $(sectionId), sign = $(signId);
  if (!tip || !section || !sign) return;
  if (section.style.display === 'none') {
    section.style.display = '';
    tip.style.display = 'none';
    sign.textContent = '-';
  } else {
    tip.style.display = '';
    section.style.display = 'none';
    sign.textContent = '+';
  }
}

function fProjectinformformLoad() {
  if ($('designdate')) checkDate($('designdate'));
}

function fUnitsformLoad() {
  var checked = null;
  aUnitSystemRadios.each(function (id) {
    if (!checked && $(id) && $(id).checked) checked = $(id);
  });
  if (!checked) return;
  checked.focus();
  unitSelectsEnabled(checked.value === 'ci');
}

function fParametersformLoad() {
  ['feedflow', 'netfiltrateflow', 'rorecovery', 'ropermeateflow', 'filtrateflux', 'backwashflux', 'cebflux',
   'airinletflow', 'ffflow', 'filtratepress', 'cipcleanflow', 'elecprice']
      .concat(aVelocityFields, aDosageFields, aEfficiencyFields)
      .each(function (id) { roundField(id, 2); });
  ['backwashfreq', 'airscourfreq', 'bwtimes', 'draindur', 'bw1dur', 'bw2dur', 'ffdur', 'vopendur', 'cebalkfreq',
   'cebacidfreq', 'chemsoakdur', 'cipfreq', 'cipcleandur', 'cipreusetime', 'cipskids']
      .each(function (id) { roundField(id, 0); });
}

function fSystemConfigformLoad() {
  setClass('skidsnumber', 'inputsel', true);
  setClass('backupskids', 'inputsel', true);
  setClass('totalskids', 'inputsel', false);
}
