// CGlobeParam: the identity every design record carries, an id and a name.
#pragma once

#include <cstdint>

#include "fixed_text.h"
#include "object.h"

namespace quorel {

// Record names and chemical product names hold 15 characters.
using RecordName = FixedText<16>;

class CGlobeParam : public CObject {
  QUOREL_DECLARE_DYNAMIC(CGlobeParam)

 public:
  uint32_t ID = 0;  // stored with the record; set by nothing
  RecordName Name;  // stored with the record; set by nothing

  // Name as a short text, then ID. Every derived record calls this first.
  void Serialize(CArchive& ar) override;
};

}  // namespace quorel
