// The classes a project file may name, each created by its class name with schema 1.
#pragma once

#include "object.h"

namespace quorel {

// The serializable classes of the project file, for every archive that loads one.
const CClassTable& ProjectClassTable();

}  // namespace quorel
