#pragma once
#include <string>

#include "engine/base/Ref.h"

namespace eng {

/// Reference-counted text, as carried by messages, property lists and user objects.
/// Numbers travel as decimal text; the conversions follow atoi/atof (leading number, else 0).
class String : public Ref {
public:
    static String* create(std::string text);

    const std::string& value() const { return m_value; }
    const char* c_str() const { return m_value.c_str(); }
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    /// True for "true" and for texts whose leading number is not zero ("1", "2.5").
    bool boolValue() const;

    bool init(std::string text);

private:
    std::string m_value;
};

}  // namespace eng
