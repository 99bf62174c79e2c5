#include "engine/base/String.h"

#include <cstdlib>

namespace eng {

String* String::create(std::string text) { return createAutoreleased<String>(std::move(text)); }

bool String::init(std::string text) {
    m_value = std::move(text);
    return true;
}

int String::intValue() const { return std::atoi(m_value.c_str()); }
float String::floatValue() const { return static_cast<float>(std::atof(m_value.c_str())); }
double String::doubleValue() const { return std::atof(m_value.c_str()); }
bool String::boolValue() const { return m_value == "true" || doubleValue() != 0.0; }

}  // namespace eng
