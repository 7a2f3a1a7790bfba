// One call per member for both directions of a record's Serialize.
//
// Exchange(ar, a, b, c) writes the members in that order when the archive stores and reads them
// back in place when it loads, each in the form its type fixes: int32_t and uint32_t as 4 bytes,
// float as a 4-byte IEEE float, double as 8 bytes, bool and uint8_t as one byte, a FixedText as a
// short text, a std::string as a class-library string. A record's member list then states its
// layout once, for storing and loading alike.
#pragma once

#include <cstdint>
#include <string>

#include "archive.h"
#include "fixed_text.h"

namespace quorel {

inline void ExchangeOne(CArchive& ar, int32_t& v) {
  if (ar.IsStoring())
    ar.WriteInt(v);
  else
    v = ar.ReadInt();
}

inline void ExchangeOne(CArchive& ar, uint32_t& v) {
  if (ar.IsStoring())
    ar.WriteDword(v);
  else
    v = ar.ReadDword();
}

inline void ExchangeOne(CArchive& ar, float& v) {
  if (ar.IsStoring())
    ar.WriteFloat(v);
  else
    v = ar.ReadFloat();
}

inline void ExchangeOne(CArchive& ar, double& v) {
  if (ar.IsStoring())
    ar.WriteDouble(v);
  else
    v = ar.ReadDouble();
}

inline void ExchangeOne(CArchive& ar, uint8_t& v) {
  if (ar.IsStoring())
    ar.WriteByte(v);
  else
    v = ar.ReadByte();
}

// Written as 0 or 1; any non-zero byte reads as true.
inline void ExchangeOne(CArchive& ar, bool& v) {
  if (ar.IsStoring())
    ar.WriteByte(v ? 1 : 0);
  else
    v = ar.ReadByte() != 0;
}

inline void ExchangeOne(CArchive& ar, std::string& v) {
  if (ar.IsStoring())
    ar.WriteString(v);
  else
    v = ar.ReadString();
}

// A text longer than the buffer is a format error on loading, never cut or overrun.
template <size_t N>
void ExchangeOne(CArchive& ar, FixedText<N>& v) {
  if (ar.IsStoring())
    ar.WriteShortText(v.str());
  else
    v = ar.ReadShortText(FixedText<N>::kCapacity);
}

template <class... Members>
void Exchange(CArchive& ar, Members&... members) {
  (ExchangeOne(ar, members), ...);
}

}  // namespace quorel
