#include "engine/base/String.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace eng {

String* String::create(std::string text) { return createAutoreleased<String>(std::move(text)); }

bool String::init(std::string text) {
    m_value = std::move(text);
    return true;
}

int String::intValue() const { return intOf(m_value); }

// atoi leaves a number beyond int undefined (and on this platform wraps it, so a huge enemy id
// read -1): it is held at the range's ends instead.
int String::intOf(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
float String::floatValue() const { return static_cast<float>(std::atof(m_value.c_str())); }
double String::doubleValue() const { return std::atof(m_value.c_str()); }
bool String::boolValue() const { return m_value == "true" || doubleValue() != 0.0; }

}  // namespace eng
