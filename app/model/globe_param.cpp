/*
 * Moves a record's identity through the archive, in either direction.
 */
#include "globe_param.h"

#include "record_io.h"

namespace quorel {

QUOREL_IMPLEMENT_DYNAMIC(CGlobeParam, CObject)

void CGlobeParam::Serialize(CArchive& ar) {
  Exchange(ar, Name, ID);
}

}  // namespace quorel
