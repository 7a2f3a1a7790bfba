/*
 * Stores the document through a memory archive and returns the bytes, without a disk file.
 */
#include "project_snapshot.h"

#include "archive.h"
#include "quorel_doc.h"

namespace quorel {

std::vector<uint8_t> ProjectFileBytes(CQuorelDoc& doc) {
  CMemFile file;
  CArchive ar(file, CArchive::store);
  doc.Serialize(ar);
  return file.Bytes();
}

}  // namespace quorel
