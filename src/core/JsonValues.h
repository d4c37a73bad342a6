#pragma once

#include <string>

#include "engine/scene/Binder.h"

/// The values of files written by other programs: charts, events, an old save. What does not fit is an error.
namespace core::json {

using engine::Json;

/// The member, unless it is absent or null.
const Json* Optional(const Json& object, const char* key);
const Json& Required(const Json& object, const char* key);

/// The value itself, checked to be a list of at least so many.
const Json& List(const Json& value, size_t least = 0);
/// A number, or a text that holds one. It may not be finite.
double Number(const Json& value);
/// Whether a float can hold it.
bool IsFinite(double number);
float FiniteNumber(const Json& value);
int Integer(const Json& value);
bool Flag(const Json& value);
/// A text as it is, null as "", anything else as it is written.
std::string Text(const Json& value);

}  // namespace core::json
