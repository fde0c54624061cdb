#pragma once
// Today's date on the machine's own calendar (its time zone), for things that start again each day.
#include <string>

namespace engine {

/// Today's local date as "YYYY-MM-DD" (text that sorts as dates do).
std::string LocalDateText();

}  // namespace engine
