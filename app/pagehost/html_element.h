// Handles to the page now shown in an HTML page view: its elements, the event being handled and
// the document itself. They hide the browser engine; a handle outlives its page harmlessly (a
// stale element reads empty, a stale document is refused).
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "dhtml_event_map.h"

namespace quorel {

struct PageHostAccess;

class CHtmlElement {
 public:
  CHtmlElement();

  bool IsNull() const;
  bool operator==(const CHtmlElement& other) const;
  bool operator!=(const CHtmlElement& other) const { return !(*this == other); }

  QString GetId() const;
  QString GetName() const;
  QString GetClassName() const;  // the whole class attribute
  QString GetTagName() const;    // upper case for HTML elements
  QString GetType() const;       // the type of an input element, lower case; empty for others

  // A DOM property by its script name (value, checked, selectedIndex, ...); invalid when the
  // element has none or the name is not a plain identifier.
  QVariant GetProperty(const QString& name) const;
  // Sets a DOM property; the value arrives in the page as data. value, checked, indeterminate and
  // selectedIndex go through the page's hostWriteProperty when it defines one, so that the page's
  // value-change handlers run. False when nothing was written.
  bool SetProperty(const QString& name, const QVariant& value);

  QString GetAttribute(const QString& name) const;
  void SetAttribute(const QString& name, const QString& value);
  QString GetInnerText() const;
  void SetInnerHtml(const QString& html);
  QString GetStyle(const QString& property) const;  // the inline style
  void SetStyle(const QString& property, const QString& value);

  // The texts of a select's options in order; empty for other elements.
  QStringList GetOptionTexts() const;

  void Focus();
  void ScrollIntoView(bool alignToTop);
  QRect GetGeometry() const;  // in the page's coordinates

 private:
  friend struct PageHostAccess;
  struct Impl;
  std::shared_ptr<Impl> d_;
};

using CHtmlElementCollection = std::vector<CHtmlElement>;

// The page event being dispatched to a handler.
class CHtmlEvent {
 public:
  CHtmlEvent(DISPID eventId, CHtmlElement source) : eventId_(eventId), source_(std::move(source)) {}

  DISPID GetEventId() const { return eventId_; }
  const CHtmlElement& GetSrcElement() const { return source_; }
  // No listener further up the page sees the event (the program's document-level handlers included).
  void CancelBubble() { bubbleCancelled_ = true; }
  bool IsBubbleCancelled() const { return bubbleCancelled_; }

 private:
  DISPID eventId_;
  CHtmlElement source_;
  bool bubbleCancelled_ = false;
};

// A top-level document of a view, valid until the view's next navigation starts.
class CHtmlDocument {
 public:
  CHtmlDocument();
  bool IsNull() const;     // no document at all
  bool IsCurrent() const;  // still the document the view shows

 private:
  friend struct PageHostAccess;
  struct Impl;
  std::shared_ptr<Impl> d_;
};

}  // namespace quorel
